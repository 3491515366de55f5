// A player who asks for less motion: the page reads the browser's setting at start-up, and the
// game then plays the same round with the same lines at the same times, only without its moving
// parts (the celebration's stars and NEXT are placed at once, and nothing is drawn until NEXT
// comes alive).
import assert from 'node:assert/strict';

import {sleep} from '../lib/game.mjs';
import {bank} from '../lib/layout.mjs';

/// The celebration holds NEXT back this long.
const HOLD = 2000;

/// START, question 1 right, NEXT once it is live, question 2 settled. Returns each press's lines
/// as [text, ms on the game's clock after the press's scene line (null before it: a touch's
/// own lines come as the finger went down)] and the frames drawn over the celebration's first
/// 2 s (up to the moment NEXT comes alive, which draws it).
async function play(g, picture) {
  const presses = [];
  const record = async (at, last) => {
    const from = g.mark();
    await g.tap(at);
    const end = await g.waitLine(last, {from});
    await g.settle();
    presses.push([from, g.mark()]);
    return end;
  };
  await g.settle();
  await record('START', 'trace: scene ques1 fade 200');
  const from = g.mark();
  await g.tap(`ANSWER${bank[1].right}`);
  await g.waitLine('trace: scene next none', {from});
  if (picture) {
    // For a person to look at: the still celebration just before NEXT comes alive.
    const began = g.lines.findLast((l) => l.text === 'trace: scene next none').at;
    await sleep(began + HOLD - 150 - Date.now());
    await g.picture(picture);
  }
  await g.waitLine('trace: say "Next is ready."', {from});
  presses.push([from, g.mark()]);
  await record('NEXT', 'trace: scene ques2 fade 500');
  const timed = [];
  for (const [a, b] of presses) {
    const lines = await g.timed(a, b);
    const scene = lines.find((l) => l.text.startsWith('trace: scene '));
    timed.push(lines.map((l) => [l.text, lines.indexOf(l) < lines.indexOf(scene) ? null : l.at - scene.at]));
  }
  const celebration = await g.timed(...presses[1]);
  const began = celebration.find((l) => l.text === 'trace: scene next none');
  const ready = celebration.find((l) => l.text === 'trace: say "Next is ready."');
  // While the stars fly, whether the game had a frame asked for: every moment from 100 ms after
  // the celebration began until NEXT came alive. The game's time moves only when something
  // happens (a still page may have nothing between the celebration's start and NEXT's timer, and
  // a starved one runs both late), so the moments are those the game's time was in the
  // celebration's first 2 s, and the first 100 ms are left out on the page's clock.
  const asking = await g.page.evaluate(([began, ready]) => {
    const during = window.__framesAsked.filter(([at]) => at >= began && at < ready);
    if (!during.length) return [];
    const from = during[0][2] + 100;
    return during.filter(([, , t]) => t > from).map(([, n]) => n > 0);
  }, [began.at, ready.at]);
  return {timed, drawn: ready.frames - began.frames, asking};
}

/// Keeps the game's time, how many animation frames the page has asked for and not yet had, and
/// the page's clock (window.__framesAsked), every 20 ms and at the end of every frame: a game
/// that moves asks for the next frame in each one, a still one asks for none until something
/// changes, however few frames a busy machine gives it.
function framesAskedFor() {
  const real = window.requestAnimationFrame.bind(window);
  let waiting = 0;
  const note = () => {
    // The game's time once its code runs (calledRun), not while it is still loading.
    if (!window.Module || !window.Module.calledRun) return;
    window.__framesAsked.push([window.Module['_zorelle_game_time'](), waiting, performance.now()]);
    if (window.__framesAsked.length > 20000) window.__framesAsked.splice(0, 10000);
  };
  window.requestAnimationFrame = (fn) => {
    ++waiting;
    return real((t) => {
      --waiting;
      fn(t);
      note();
    });
  };
  window.__framesAsked = [];
  setInterval(note, 20);
}

/// The page's animation frames held back while window.__holdFrames is true and let through
/// when it is set false: a phone too busy to draw, whose timers still run.
function framesHeld() {
  const real = window.requestAnimationFrame.bind(window);
  let held = [];
  let holding = false;
  Object.defineProperty(window, '__holdFrames', {
    get: () => holding,
    set: (on) => {
      holding = on;
      if (!on) for (const fn of held.splice(0)) real(fn);
    },
  });
  window.requestAnimationFrame = (fn) => (holding ? (held.push(fn), 0) : real(fn));
}

/// A screen reader's player on a still page: each right answer tapped, then NEXT found by its
/// role and name and pressed, once by a click on its element and once by Enter on it.
async function readerNext(g, q, way) {
  let from = g.mark();
  await g.tap(`ANSWER${bank[q].right}`);
  from = await g.waitLine('trace: say "Next is ready."', {from});
  // A still celebration draws nothing when NEXT comes alive, yet the page's element must be
  // named and pressable in the same moment the message is said, not at some later frame.
  const next = g.page.getByRole('button', {name: 'Next', exact: true});
  assert.equal(await next.count(), 1, `question ${q}'s celebration: a button named Next as its message is said`);
  assert.equal(await next.getAttribute('aria-disabled'), null, 'Next is not disabled');
  if (way === 'click') {
    await next.dispatchEvent('click');
  } else {
    await next.focus();
    await g.page.keyboard.press('Enter');
  }
  await g.waitLine(`trace: scene ques${q + 1} fade 500`, {from});
  await g.page.getByRole('heading', {name: new RegExp(`^Question ${q + 1} of 50: `)}).waitFor();
  await g.faded();
}

export default [
  {
    name: 'reduced motion: a screen reader finds NEXT named the moment it is live and presses it',
    async run(t) {
      const g = await t.game({context: await t.phone({reducedMotion: 'reduce'})});
      await g.start();
      await readerNext(g, 1, 'click');
      await readerNext(g, 2, 'enter');
      await g.press(
          `ANSWER${bank[3].right}`, ['trace: sound click', 'trace: scene next none', 'level: 3']);
    },
  },
  {
    name: 'with no frame drawn, what the rules time still happens when it is due',
    async run(t) {
      const context = await t.phone();
      await context.addInitScript(framesHeld);
      const g = await t.game({context});
      await g.start();
      const hold = (on) => g.page.evaluate((v) => { window.__holdFrames = v; }, on);
      let from = g.mark();
      await g.tap(`ANSWER${bank[1].right}`);
      await g.waitLine('trace: scene next none', {from});
      // The stars fly, so the game asks for a frame after frame; none comes while they are held.
      await hold(true);
      // One frame asked for before may still come.
      let held = (await g.frames()) + 1;
      const ready = await g.waitLine('trace: say "Next is ready."', {from});
      await hold(false);
      await g.settle();
      let timed = await g.timed(from, ready);
      const began = timed.find((l) => l.text === 'trace: scene next none');
      assert.equal(timed.at(-1).at - began.at, HOLD, 'NEXT ready, ms after the celebration began');
      assert.ok(timed.at(-1).frames <= held, `frames drawn while held: ${timed.at(-1).frames - held + 1}`);
      // The fade into question 2 ends, and question 2 says itself, with frames held too.
      from = g.mark();
      await g.tap('NEXT');
      await g.waitLine('trace: scene ques2 fade 500', {from});
      await hold(true);
      held = (await g.frames()) + 1;
      const said = await g.waitLine(/^trace: say "Question 2 of 50\. /, {from});
      await hold(false);
      timed = await g.timed(from, said);
      const fade = timed.find((l) => l.text === 'trace: scene ques2 fade 500');
      assert.equal(timed.at(-1).at - fade.at, 500, 'question 2 said, ms after its fade began');
      assert.ok(timed.at(-1).frames <= held, `frames drawn while held: ${timed.at(-1).frames - held + 1}`);
      await g.settle();
      await g.press(
          `ANSWER${bank[2].right}`, ['trace: sound click', 'trace: scene next none', 'level: 2']);
    },
  },
  {
    name: 'reduced motion: the same lines at the same times, and the celebration drawn still',
    timeout: 120000,
    async run(t) {
      const stillContext = await t.phone({reducedMotion: 'reduce'});
      const movingContext = await t.phone();
      await stillContext.addInitScript(framesAskedFor);
      await movingContext.addInitScript(framesAskedFor);
      const still = await t.game({context: stillContext});
      const moving = await t.game({context: movingContext});
      assert.equal(
          await still.page.evaluate(() => matchMedia('(prefers-reduced-motion: reduce)').matches),
          true, 'the still page reports reduced motion');
      const [a, b] = await Promise.all([play(still, 'celebration-reduced-motion'), play(moving)]);
      const names = ['START', 'question 1 right', 'NEXT'];
      for (let i = 0; i < names.length; i++) {
        // The same lines, each at the same millisecond of the game's time after its screen
        // changed: what the rules time is the same with reduced motion.
        assert.deepEqual(a.timed[i], b.timed[i],
                         `${names[i]}: [line, ms] with reduced motion against without`);
      }
      // NEXT's message comes when its timer frees it, 2 s in either way.
      const ready = a.timed[1].find(([text]) => text === 'trace: say "Next is ready."');
      assert.equal(ready[1], HOLD, 'NEXT ready with reduced motion, ms after the celebration began');
      assert.ok(a.drawn <= 3, `frames drawn in the celebration's first 2 s: ${a.drawn}`);
      // The moving celebration asks for a frame in every frame it gets, all through the stars'
      // flight, however few a loaded machine gives it (dozens on an idle one, one on two busy
      // cores); the still one asks only for its first frame and the pictures as they arrive.
      // A page that had no turn at all while the stars flew (a machine so busy that the game
      // next ran only once NEXT was due) shows nothing either way: it is said, not judged.
      for (const [page, asking, ok, how] of [
             ['without reduced motion', b.asking, b.asking.every(Boolean), 'every'],
             ['with reduced motion', a.asking, a.asking.some((on) => !on), 'not every'],
           ]) {
        if (!asking.length) {
          console.log(`note: ${page}, the page had no turn during the stars' flight: not judged`);
          continue;
        }
        assert.ok(ok, `${page}, a frame asked for at ${asking.filter(Boolean).length} of ` +
                          `${asking.length} moments of the stars' flight (wanted ${how})`);
      }
    },
  },
];
