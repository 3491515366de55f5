// A whole round of fifty at the page's own speed (the celebration holds NEXT back for 2 s, so
// this takes about 50 x 2.9 s), printing line for line what the desktop prints for the same taps.
import assert from 'node:assert/strict';

import {runDesktop} from '../lib/desktop.mjs';
import {GUARD, sleep} from '../lib/game.mjs';
import {changed} from '../lib/images.mjs';
import {bank, contentArea, middle, points} from '../lib/layout.mjs';
import {CHEER} from '../lib/lines.mjs';

const SIZE = [1170, 2532];

/// The same round on the desktop: every answer right, NEXT at 2 s, then the final dialog's Yes
/// and question 1 answered again.
async function desktopRound() {
  const area = contentArea(...SIZE);
  const p = points(area.width, area.height);
  const at = (name) => p[name].join(' ');
  // Each fade, then the new buttons' guard.
  const script = [`tap ${at('START')}`, `wait ${200 + GUARD}`];
  for (let q = 1; q <= 50; q++) {
    script.push(`tap ${at(`ANSWER${bank[q].right}`)}`, 'wait 2000', `tap ${at('NEXT')}`);
    script.push(`wait ${q < 50 ? 500 + GUARD : GUARD}`);
  }
  script.push(`tap ${at('YES')}`, `wait ${500 + GUARD}`, `tap ${at(`ANSWER${bank[1].right}`)}`);
  const run = await runDesktop({
    args: ['--trace', '--size', SIZE.join('x'), '--seed', '7'],
    script: script.join('\n') + '\n'
  });
  return run.lines;
}

export default [
  {
    name: 'fifty right answers end with the final dialog, and Yes starts a new round',
    // Over 3 minutes however fast the machine (NEXT is held 2 s on each of fifty questions), and
    // twice that on a loaded one with two cores: the limit is for a test that hangs.
    timeout: 600000,
    still: true,
    async run(t) {
      const desktop = desktopRound();
      // With less motion the round's lines and times are the same, and the page draws nothing
      // between presses, so the walk hardly loads the machine the other tests share.
      const g = await t.game({context: await t.phone({reducedMotion: 'reduce'})});
      await g.start();
      for (let q = 1; q <= 50; q++) {
        const m = g.mark();
        await g.tap(`ANSWER${bank[q].right}`);
        await g.waitLine(`level: ${q}`, {from: m});
        if (q === 50) break;
        await g.next(q + 1);
        // An advert after every fifth question up to 45, the cheer, NEXT's click: nothing else.
        const advert = q % 5 === 0 && q <= 45 ? ['trace: advert show'] : [];
        await g.expectLines(m, [
          'trace: sound click', 'trace: scene next none', `level: ${q}`, ...advert, ...CHEER,
          'trace: sound click', `trace: scene ques${q + 1} fade 500`, 'trace: channel 16 stop'
        ]);
      }
      const began = g.lines.findLast((l) => l.text === 'trace: scene next none').at;
      await sleep(began + 2150 - Date.now());
      await g.settle();
      const before = await g.picture();
      await g.press('NEXT', ['trace: sound click']);
      await g.settle();
      const shown = changed(
          before, await g.picture('final-dialog'),
          ...g.px(middle(g.screen.area.width, g.screen.area.height)));
      assert.ok(shown > 0.3, `final dialog: ${(shown * 100).toFixed(1)}% of the middle changed`);
      // NEXT is off for good under the dialog.
      await g.pressNothing('NEXT', 400, 'NEXT under the final dialog');

      await g.press('YES', ['trace: advert show', 'trace: scene ques1 fade 500']);
      await g.settle();
      await g.faded();
      const answered = await g.press(
          `ANSWER${bank[1].right}`, ['trace: sound click', 'trace: scene next none', 'level: 1']);
      // The celebration's message closes the desktop's script too.
      const end = await g.waitLine(/^trace: say "Correct! /, {from: answered});
      const all = g.lines.slice(0, end).filter((l) => l.type === 'log').map((l) => l.text);
      assert.equal(all.filter((l) => l === 'trace: advert show').length, 10, 'adverts: 9 and Yes');
      assert.deepEqual(all, await desktop, 'the whole round against the desktop\'s');
    },
  },
];
