// A player who asks for less motion: the page reads the browser's setting at start-up, and the
// game then plays the same round with the same lines at the same times, only without its moving
// parts (the celebration's stars and NEXT are placed at once, and nothing is drawn until NEXT
// comes alive).
import assert from 'node:assert/strict';

import {sleep} from '../lib/game.mjs';
import {bank} from '../lib/layout.mjs';

/// Lines may reach the test late on a busy machine; the page's own stamps are within this.
const SLACK = 50;
/// The celebration holds NEXT back this long.
const HOLD = 2000;

/// START, question 1 right, NEXT once it is live, question 2 settled. Returns each press's lines
/// as [text, ms after the press's first line] and the frames drawn over the celebration's first
/// 2 s (read just before NEXT comes alive, which draws it).
async function play(g, picture) {
  const presses = [];
  const record = async (at, last) => {
    const from = g.mark();
    await g.tap(at);
    const end = await g.waitLine(last, {from});
    await g.settle();
    presses.push(g.lines.slice(from).filter((l) => l.type === 'log'));
    return end;
  };
  await g.settle();
  await record('START', 'trace: scene ques1 fade 200');
  const before = await g.frames();
  const from = g.mark();
  await g.tap(`ANSWER${bank[1].right}`);
  await g.waitLine('trace: scene next none', {from});
  const began = g.lines.findLast((l) => l.text === 'trace: scene next none').at;
  await sleep(began + HOLD - 150 - Date.now());
  const drawn = (await g.frames()) - before;
  if (picture) await g.picture(picture);
  await g.waitLine('trace: say "Next is ready."', {from});
  presses.push(g.lines.slice(from).filter((l) => l.type === 'log'));
  await record('NEXT', 'trace: scene ques2 fade 500');
  const timed = presses.map((lines) => lines.map((l) => [l.text, l.at - lines[0].at]));
  return {timed, drawn};
}

/// Both phones play at once; asserts the lines and the frames drawn. Returns how far apart each
/// line came on the two pages, keyed by where it stands, and NEXT's moment with reduced motion.
async function pair(t, attempt) {
  const still = await t.game({context: await t.phone({reducedMotion: 'reduce'})});
  const moving = await t.game();
  assert.equal(
      await still.page.evaluate(() => matchMedia('(prefers-reduced-motion: reduce)').matches), true,
      'the still page reports reduced motion');
  const [a, b] = await Promise.all(
      [play(still, attempt === 1 ? 'celebration-reduced-motion' : ''), play(moving)]);
  const names = ['START', 'question 1 right', 'NEXT'];
  const apart = new Map();
  for (let i = 0; i < names.length; i++) {
    assert.deepEqual(
        a.timed[i].map(([text]) => text), b.timed[i].map(([text]) => text),
        `${names[i]}: lines with reduced motion against without`);
    a.timed[i].forEach(([text, at], k) => {
      const other = b.timed[i][k][1];
      apart.set(`${names[i]}: "${text}"`,
                {by: Math.abs(at - other), says: `${at} ms with reduced motion, ${other} ms without`});
    });
  }
  // NEXT's message comes when its timer frees it, the same 2 s in either way.
  const ready = a.timed[1].find(([text]) => text === 'trace: say "Next is ready."');
  assert.ok(ready, 'NEXT said ready with reduced motion');
  apart.set('NEXT ready with reduced motion',
            {by: Math.max(0, Math.abs(ready[1] - HOLD) - 50), says: `at ${ready[1]} ms`});
  assert.ok(a.drawn <= 3, `frames drawn in the celebration's first 2 s: ${a.drawn}`);
  // The count itself is live: the moving celebration draws on every animation frame it gets
  // (about 110 on an idle machine, a dozen when the page is starved of frames).
  assert.ok(b.drawn > 3, `frames drawn without reduced motion: ${b.drawn}`);
  return apart;
}

/// Pairs of pages played until every line has come within the slack on one of them.
const PAIRS = 4;

export default [
  {
    name: 'reduced motion: the same lines at the same times, and the celebration drawn still',
    timeout: 120000,
    alone: true,
    async run(t) {
      // The game's clock moves with the page's main thread, which a busy machine stalls now and
      // then for a frame or two. A rule that reduced motion moved moves its line on every pair;
      // a stall lands on one line of one pair. So each line keeps its closest pair, and the
      // lines, NEXT's moment and the frames must hold on every pair.
      const best = new Map();
      for (let attempt = 1; attempt <= PAIRS; attempt++) {
        for (const [line, seen] of await pair(t, attempt)) {
          if (!best.has(line) || seen.by < best.get(line).by) best.set(line, seen);
        }
        if ([...best.values()].every((seen) => seen.by <= SLACK)) return;
      }
      const late = [...best].filter(([, seen]) => seen.by > SLACK);
      throw new Error(late.map(([line, seen]) => `${line} at best ${seen.says}`).join('; '));
    },
  },
];
