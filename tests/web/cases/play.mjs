// The title screen, question 1, the celebration and NEXT, by touch.
import assert from 'node:assert/strict';

import {GUARD, sleep} from '../lib/game.mjs';
import {meanColour} from '../lib/images.mjs';
import {bank} from '../lib/layout.mjs';
import {CHEER, FIRST_START} from '../lib/lines.mjs';

/// An answer button's face in content units, left of its text: [x, y, w, h].
const answerFace =
    (g,
     k) => [g.screen.area.width / 2 - 340, g.screen.area.height - 750 + 150 * (k - 1) + 20, 40, 60];
/// The area of the prompt, which the wrong answer's shade darkens.
const promptArea = (g) => [100, g.screen.area.height / 6 - 60, 600, 120];

const brightness = (c) => (c[0] + c[1] + c[2]) / 3;

/// A fresh game on question 1's celebration with NEXT just ready.
async function nextReady(t) {
  const g = await t.game();
  await g.start();
  const m = await g.press(
      `ANSWER${bank[1].right}`, ['trace: sound click', 'trace: scene next none', 'level: 1']);
  const began = g.lines.findLast((l) => l.text === 'trace: scene next none').at;
  await sleep(began + 2150 - Date.now());
  // A page starved for a while runs the celebration's timers (the cheer, NEXT coming alive) all
  // at once, when it next gets the thread: their lines belong before what the test does next.
  await g.waitLine('trace: say "Next is ready."', {from: m});
  return g;
}

export default [
  {
    name: 'the title screen is the first frame, in device pixels, and then draws nothing',
    async run(t) {
      const g = await t.game();
      await g.expectLines(0, FIRST_START);
      const page = await g.page.evaluate(
          () => ({
            loading: getComputedStyle(document.getElementById('loading')).display,
            canvas: getComputedStyle(document.getElementById('screen')).visibility,
            frames: Module.zorelle.framesDrawn,
          }));
      assert.deepEqual(
          [page.loading, page.canvas], ['none', 'visible'], 'loading state and canvas');
      assert.ok(page.frames >= 1, 'frames drawn by the ready flag');
      assert.deepEqual([g.screen.w, g.screen.h, g.screen.cssW], [1170, 2532, 390], 'canvas size');
      assert.deepEqual([g.screen.area.width, g.screen.area.height], [800, 1732], 'content area');
      assert.deepEqual(
          await g.boxes(),
          {skips: '{"skips":5}\n', removes: '{"removes":5}\n', hints: '{"hints":5}\n'});
      const settled = await g.settle();
      await sleep(1000);
      assert.equal(await g.frames(), settled, 'frames drawn on the settled title in 1 s');
      // Woken again and again by what changes nothing on it (a timer, the window losing the
      // keys), the still title asks for no frame and draws none.
      for (let i = 0; i < 4; ++i) {
        const asked = await g.page.evaluate(() => {
          Module._zorelle_on_timer();
          Module._zorelle_on_blur();
          return Module.zorelle.framePending;
        });
        assert.equal(asked, false, `a frame asked for by wake ${i + 1}`);
        await g.renderingStep();
      }
      assert.equal(await g.settle(), settled, 'frames drawn on the still title woken 8 times');
    },
  },
  {
    name: 'question 1 answered wrong, locked until remove lifts the cover, then right',
    async run(t) {
      const g = await t.game();
      const m = g.mark();
      await g.start();
      await g.expectLines(m, ['trace: sound click', 'trace: scene ques1 fade 200']);
      const {right, wrong} = bank[1];
      const before = await g.picture();

      await g.press(`ANSWER${wrong}`, ['trace: sound click']);
      await g.settle();
      const covered = await g.picture('question1-wrong');
      // The pressed answer turns red (green and blue gone) and the shade darkens the prompt.
      const face = meanColour(covered, ...g.px(answerFace(g, wrong)));
      assert.ok(face[0] > 4 * Math.max(face[1], face[2]), `wrong answer's face not red: ${face}`);
      const lit = brightness(meanColour(before, ...g.px(promptArea(g))));
      const shaded = brightness(meanColour(covered, ...g.px(promptArea(g))));
      assert.ok(shaded < lit * 0.6, `prompt under the shade: ${shaded} against ${lit}`);

      await g.pressNothing(`ANSWER${right}`, 600, 'the right answer under the cover');

      await g.press('REMOVE', ['trace: sound click', 'trace: store removes removes 4']);
      await g.settle();
      const lifted = brightness(meanColour(await g.picture(), ...g.px(promptArea(g))));
      assert.ok(
          Math.abs(lifted - lit) < 8, `prompt after the cover lifted: ${lifted} against ${lit}`);

      await g.press(`ANSWER${right}`, ['trace: sound click', 'trace: scene next none', 'level: 1']);
      assert.equal((await g.boxes()).removes, '{"removes":4}\n');
    },
  },
  {
    name: 'the celebration cheers, NEXT stays off for 2 s, then NEXT opens question 2',
    async run(t) {
      const g = await t.game();
      await g.start();
      // NEXT's click, question 2 fading in, and the cheer stopped as the celebration is left.
      const LEAVE = ['trace: sound click', 'trace: scene ques2 fade 500', 'trace: channel 16 stop'];
      const answered = g.mark();
      let m = await g.press(
          `ANSWER${bank[1].right}`, ['trace: sound click', 'trace: scene next none', 'level: 1']);
      await g.expectLines(m, CHEER);
      // The cheer 100 ms in, on the game's own clock.
      let timed = await g.timed(answered);
      const begun = timed.find((l) => l.text === 'trace: scene next none');
      assert.equal(timed.find((l) => l.text === CHEER[1]).at - begun.at, 100, 'the cheer, ms in');
      // At 1.7 s NEXT has slid under its point but answers nothing yet. On a busy machine the
      // touch may reach the game later than that: what counts is that no click comes before 2 s
      // of the game's own time.
      const began = g.lines.findLast((l) => l.text === 'trace: scene next none').at;
      await sleep(began + 1700 - Date.now());
      m = g.mark();
      await g.tap('NEXT');
      // A loaded machine may run the game's timers before it hands the touch over: wait long
      // enough to see whether the touch pressed NEXT, or a second tap would land on question 2.
      await g.waitLine('trace: sound click', {from: m, timeout: 1500}).catch(() => {});
      const early = g.lines.slice(m).find((l) => l.text === 'trace: sound click');
      if (early) {
        timed = await g.timed(answered);
        const click = timed.findLast((l) => l.text === 'trace: sound click');
        assert.ok(click.at - begun.at >= 2000,
                  `NEXT answered ${click.at - begun.at} ms into the celebration`);
        await g.expectLines(m, LEAVE);
        await g.faded();
      } else {
        // NEXT's own message at 2 s may come in the meantime on a busy machine.
        const printed = g.since(m).filter((t) => t !== 'trace: say "Next is ready."');
        assert.deepEqual(printed, [], 'NEXT before 2 s');
        m = g.mark();
        await g.next(2);
        await g.expectLines(m, LEAVE);
      }
      await g.press(
          `ANSWER${bank[2].right}`, ['trace: sound click', 'trace: scene next none', 'level: 2']);
    },
  },
  {
    name: 'a double tap on NEXT never answers the question it brings, whose fourth answer lies there',
    // Three pages one after the other, each through a celebration: over a minute when busy.
    timeout: 150000,
    async run(t) {
      // The second tap lands during the fade (300 ms), just after the answers appear, and near
      // the end of their first moments; the answers take a touch GUARD after they appear.
      for (const gap of [300, 550, 800]) {
        const g = await nextReady(t);
        const m = g.mark();
        await g.tap('NEXT');
        await sleep(gap);
        await g.tap('NEXT');
        await g.waitLine(/^trace: say "Question 2 of 50\. /, {from: m});
        await sleep(GUARD + 300);
        // M twice reaches the game behind both taps (every input goes to it in order): what the
        // second tap did is printed before it, however late a busy machine handed the tap over.
        const fence = g.mark();
        await g.page.keyboard.press('m');
        await g.page.keyboard.press('m');
        const end = await g.waitLine('trace: mute off', {from: fence});
        // NEXT's click, the fade and the cheer cut off. A busy machine may hand the second tap
        // to the game late: it may answer only once the answers have been shown for GUARD, on
        // the game's own clock. Everything below is judged from the page's own lines up to the
        // fence.
        const all = await g.timed(m, end);
        const timed = all.slice(0, all.findIndex((l) => l.text === 'trace: mute on'));
        const clicks = timed.filter((l) => l.text === 'trace: sound click');
        if (clicks.length > 1) {
          const shown = timed.find((l) => l.text.startsWith('trace: say "Question 2 of 50. '));
          const after = clicks[1].at - shown.at;
          assert.ok(after >= GUARD, `a second tap ${gap} ms after NEXT answered ${after} ms after ` +
                                        'the answers appeared');
          continue;
        }
        const printed = timed.map((l) => l.text).filter((l) => !l.startsWith('trace: say '));
        assert.deepEqual(
            printed, ['trace: sound click', 'trace: scene ques2 fade 500', 'trace: channel 16 stop'],
            `a second tap ${gap} ms after NEXT`);
        // Once the answers have been in view a while, a tap there is the fourth answer.
        if (gap === 800) await g.press('NEXT', ['trace: sound click']);
      }
    },
  },
  {
    name: 'a double tap on NEXT that a stalled page hands over late still answers nothing',
    async run(t) {
      const g = await nextReady(t);
      // When the browser says each touch was made.
      await g.page.evaluate(() => {
        window.__madeAt = [];
        document.addEventListener('pointerdown', (e) => window.__madeAt.push(e.timeStamp), true);
      });
      const m = g.mark();
      await g.tap('NEXT');
      // The page's thread is held for 2 s (a phone busy elsewhere): the second tap, 600 ms after
      // the first, reaches the game only after its clock has passed the fade and the answers'
      // first moments. It was made while the answers could not be read, and is judged so.
      await g.page.evaluate(() => {
        setTimeout(() => {
          for (const end = performance.now() + 2000; performance.now() < end;) {
            // held
          }
        }, 100);
      });
      await sleep(600);
      await g.tap('NEXT');
      await g.waitLine(/^trace: say "Question 2 of 50\. /, {from: m});
      // M twice reaches the game behind both taps: what the second did is printed before it.
      const fence = g.mark();
      await g.page.keyboard.press('m');
      await g.page.keyboard.press('m');
      await g.waitLine('trace: mute off', {from: fence});
      const lines = g.since(m);
      const printed = lines.slice(0, lines.indexOf('trace: mute on'))
                          .filter((l) => !l.startsWith('trace: say '));
      // A busy machine may have made the second touch itself late (the test's own 600 ms
      // stretched past the fade and GUARD): then an answer is the rule's, and nothing was shown.
      const [first, second] = await g.page.evaluate(() => window.__madeAt);
      if (second - first >= 500 + GUARD) return;
      assert.deepEqual(
          printed, ['trace: sound click', 'trace: scene ques2 fade 500', 'trace: channel 16 stop'],
          'a second tap 600 ms after NEXT, handed over after a stall');
      await sleep(GUARD);
      // A tap made now, long after the answers appeared, is the fourth answer.
      await g.press('NEXT', ['trace: sound click']);
    },
  },
];
