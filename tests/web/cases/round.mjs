// A whole round of fifty at the page's own speed: the celebration holds NEXT back for 2 s, so
// this takes about 50 x 2.9 s.
import assert from 'node:assert/strict';

import {sleep} from '../lib/game.mjs';
import {changed} from '../lib/images.mjs';
import {bank, middle} from '../lib/layout.mjs';


export default [
  {
    name: 'fifty right answers end with the final dialog, and Yes starts a new round',
    timeout: 300000,
    async run(t) {
      const g = await t.game();
      await g.start();
      for (let q = 1; q <= 50; q++) {
        const m = g.mark();
        await g.tap(`ANSWER${bank[q].right}`);
        await g.waitLine(`level: ${q}`, {from: m});
        if (q === 50) break;
        await g.next(q + 1);
        // An advert after every fifth question up to 45, the cheer, NEXT's click: nothing else.
        const advert = q % 5 === 0 && q <= 45 ? ['trace: advert show'] : [];
        assert.deepEqual(
            g.since(m),
            [
              'trace: sound click', 'trace: scene next none', `level: ${q}`, ...advert,
              'trace: sound cheers channel 16', 'trace: sound click',
              `trace: scene ques${q + 1} fade 500`
            ],
            `question ${q}`);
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
      await g.press(
          `ANSWER${bank[1].right}`, ['trace: sound click', 'trace: scene next none', 'level: 1']);
      const all = g.since(0);
      assert.equal(all.filter((l) => l === 'trace: advert show').length, 10, 'adverts: 9 and Yes');
      assert.equal(
          all.filter((l) => l.startsWith('trace: store')).length, 3, 'stores: the defaults only');
    },
  },
];
