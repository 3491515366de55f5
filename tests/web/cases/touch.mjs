// Swipes: the page never scrolls, and a finger that moves is still one press (pinches, which
// zoom, are in presses.mjs).
import assert from 'node:assert/strict';

import {sleep} from '../lib/game.mjs';
import {bank} from '../lib/layout.mjs';

/// Touch gestures through the DevTools protocol (Playwright's touchscreen only taps): each
/// finger moves from its start to its end point, in CSS pixels, over `steps` moves 16 ms apart.
export async function gesture(cdp, fingers, steps = 12) {
  const at = (s) => fingers.map(
      ([[x0, y0], [x1, y1]], id) => ({x: x0 + (x1 - x0) * s, y: y0 + (y1 - y0) * s, id}));
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(0)});
  for (let i = 1; i <= steps; i++) {
    await sleep(16);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: at(i / steps)});
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

async function offsets(page) {
  return page.evaluate(() => ({
                         scrollX,
                         scrollY,
                         scrollTop: document.scrollingElement.scrollTop,
                         offsetLeft: visualViewport.offsetLeft,
                         offsetTop: visualViewport.offsetTop,
                         pageLeft: visualViewport.pageLeft,
                         pageTop: visualViewport.pageTop,
                         scale: visualViewport.scale,
                       }));
}

const STILL = {
  scrollX: 0,
  scrollY: 0,
  scrollTop: 0,
  offsetLeft: 0,
  offsetTop: 0,
  pageLeft: 0,
  pageTop: 0,
  scale: 1
};
const clicks = (lines) => lines.filter((l) => l === 'trace: sound click').length;

export default [
  {
    name: 'swipes scroll nothing, and a moving finger presses at most once',
    async run(t) {
      const g = await t.game();
      await g.settle();
      const cdp = await g.page.context().newCDPSession(g.page);
      const start = g.css('START');
      const swipes = [
        ['up from START, as a scroll', [[start, [start[0], start[1] - 400]]]],
        ['down from the top, as a pull to refresh', [[[195, 20], [195, 600]]]],
        ['across from the left edge, as a back gesture', [[[2, 400], [380, 420]]]],
      ];
      for (const [what, fingers] of swipes) {
        const m = g.mark();
        await gesture(cdp, fingers);
        await sleep(400);
        assert.deepEqual(await offsets(g.page), STILL, `page after a swipe ${what}`);
        const got = g.since(m);
        assert.ok(clicks(got) <= 1, `presses for a swipe ${what}: ${JSON.stringify(got)}`);
        // The release was off START: no game starts, and nothing reloaded the page.
        assert.ok(
            !got.some((l) => /^trace: scene|^Skips:/.test(l)),
            `lines for a swipe ${what}: ${JSON.stringify(got)}`);
      }

      // On question 1: a finger down on a wrong answer and slid off it presses it once and
      // answers nothing, so the right answer still counts.
      await g.start();
      const {wrong, right} = bank[1];
      const from = g.css(`ANSWER${wrong}`);
      const m = g.mark();
      await gesture(cdp, [[from, [from[0], from[1] - 300]]]);
      await sleep(400);
      assert.deepEqual(await offsets(g.page), STILL, 'page after a swipe on question 1');
      assert.deepEqual(g.since(m), ['trace: sound click'], 'a wrong answer slid off');
      await g.press(`ANSWER${right}`, ['trace: sound click', 'trace: scene next none', 'level: 1']);
    },
  },
  {
    name: 'a thumb resting off the buttons does not stop another finger\'s tap; one that slides does',
    async run(t) {
      const g = await t.game();
      const cdp = await g.page.context().newCDPSession(g.page);
      const send = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
      const [sx, sy] = g.css('START');
      // The first finger: resting at the screen's edge, or sliding along it.
      const CASES = [
        {thumb: 'sliding along the edge', moves: [[4, 400], [4, 460]], presses: false},
        {thumb: 'resting at the edge', moves: [[4, 400]], presses: true},
      ];
      for (const {thumb, moves, presses} of CASES) {
        const m = g.mark();
        const first = {x: moves[0][0], y: moves[0][1], id: 1};
        await send('touchStart', [first]);
        for (const [x, y] of moves.slice(1)) await send('touchMove', [{x, y, id: 1}]);
        const still = {x: moves.at(-1)[0], y: moves.at(-1)[1], id: 1};
        await send('touchStart', [still, {x: sx, y: sy, id: 2}]);
        await send('touchEnd', [still]);
        await sleep(300);
        await send('touchEnd', []);
        if (presses) {
          await g.expectLines(m, ['trace: sound click', 'trace: scene ques1 fade 200']);
        } else {
          await g.quiet(m, 600, `START tapped beside a thumb ${thumb}`);
        }
      }
    },
  },
];
