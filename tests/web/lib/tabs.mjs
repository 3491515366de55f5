// Two tabs of one profile pressing the same lifeline a few milliseconds apart on a slowed CPU:
// the browser test plays a few races, tests/web/stress/two_tabs.mjs many.
import assert from 'node:assert/strict';

import {sleep} from './game.mjs';

const BOX = {SKIP: 'skips', REMOVE: 'removes', HINT: 'hints'};
const SPENT = /^trace: store (skips|removes|hints) \1 (\d)$|^buy now$/;

/// Slows each page's CPU rate times (Emulation.setCPUThrottlingRate); returns the sessions.
export async function throttle(games, rate) {
  const sessions = [];
  for (const g of games) {
    const cdp = await g.page.context().newCDPSession(g.page);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    sessions.push(cdp);
  }
  return sessions;
}

/// a taps the lifeline, b taps it apart ms later (b first when apart < 0). Returns what each
/// tab made of it: the count it stored, or 'buy now'.
export async function race(a, b, lifeline, apart) {
  const [first, second] = apart < 0 ? [b, a] : [a, b];
  const marks = [a.mark(), b.mark()];
  const taps = [first.tap(lifeline)];
  await sleep(Math.abs(apart));
  taps.push(second.tap(lifeline));
  await Promise.all(taps);
  const got = [];
  for (const [i, g] of [a, b].entries()) {
    const end = await g.waitLine(SPENT, {from: marks[i], timeout: 15000});
    const m = SPENT.exec(g.lines[end - 1].text);
    assert.ok(!m[1] || m[1] === BOX[lifeline], `${lifeline} stored ${m[0]}`);
    got.push(m[1] ? Number(m[2]) : 'buy now');
  }
  return got;
}

/// The two outcomes of one race from a stock of `had`: the one tab spends to had - 1, the
/// other to had - 2 (or, with one left, is told to buy more). Never the same count twice.
export function fair(got, had) {
  const want = had >= 2 ? [had - 1, had - 2] : [0, 'buy now'];
  return [...got].sort().join() === [...want].sort().join();
}

/// Both tabs from the title to question 1, then races on every lifeline of questions 1 and 2
/// and on remove on question 3, the times apart taken from `aparts` in turn. Each race goes
/// into races as {lifeline, apart, had, got}, as it ends.
export async function racesOverThreeQuestions(a, b, aparts, races = []) {
  let turn = 0;
  const had = {SKIP: 5, REMOVE: 5, HINT: 5};
  async function one(lifeline) {
    const apart = aparts[turn++ % aparts.length];
    const got = await race(a, b, lifeline, apart);
    races.push({lifeline, apart, had: had[lifeline], got});
    // What the box holds now, so that one unfair race is not counted again in the next.
    had[lifeline] = Math.min(...got.filter((v) => typeof v === 'number'), had[lifeline]);
  }
  await Promise.all([a.start(), b.start()]);
  for (const q of [2, 3]) {
    await one('REMOVE');
    await one('HINT');
    const marks = [a.mark(), b.mark()];
    await one('SKIP');
    await Promise.all([a, b].map((g, i) => g.waitLine('trace: scene next none', {from: marks[i]})));
    await Promise.all([a.next(q), b.next(q)]);
  }
  await one('REMOVE');
  return races;
}
