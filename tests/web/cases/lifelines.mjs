// The three lifelines by touch, what they store, and the out-of-lifelines dialog.
import assert from 'node:assert/strict';

import {changed} from '../lib/images.mjs';
import {bank, middle} from '../lib/layout.mjs';

const allAt = (n) =>
    ({skips: `{"skips":${n}}\n`, removes: `{"removes":${n}}\n`, hints: `{"hints":${n}}\n`});


export default [
  {
    name: 'remove, hint and skip each spend one, store it and do their part',
    async run(t) {
      const g = await t.game();
      await g.start();
      const q1 = bank[1];
      const before = await g.picture();

      await g.press('REMOVE', ['trace: sound click', 'trace: store removes removes 4']);
      // The removed answer and the remove button are gone: touching where they were does nothing.
      await g.pressNothing(
          [`ANSWER${q1.removed}`, 'REMOVE'], 500, 'the removed answer and the spent remove button');

      await g.press('HINT', ['trace: sound click', 'trace: store hints hints 4']);
      await g.settle();
      const hintBand = [100, g.screen.area.height / 4 + q1.hintOffset - 20, 600, 40];
      const drawn = changed(before, await g.picture('question1-hint'), ...g.px(hintBand));
      assert.ok(drawn > 0.02, `hint text band changed by ${(drawn * 100).toFixed(1)}% of pixels`);
      await g.pressNothing('HINT', 400, 'the spent hint button');

      await g.press('SKIP', [
        'trace: sound click', 'trace: store skips skips 4', 'trace: scene next none', 'level: 1'
      ]);
      assert.deepEqual(await g.boxes(), allAt(4));
    },
  },
  {
    name: 'at 0 a lifeline says buy now and opens the dialog; Cancel closes it, Play refills',
    timeout: 90000,
    async run(t) {
      const g = await t.game();
      await g.start();
      for (let q = 1; q <= 5; q++) {
        await g.press('SKIP', [
          'trace: sound click', `trace: store skips skips ${5 - q}`, 'trace: scene next none',
          `level: ${q}`
        ]);
        await g.next(q + 1);
      }
      await g.settle();
      const before = await g.picture();

      await g.press('SKIP', ['trace: sound click', 'buy now']);
      await g.settle();
      const shown = changed(
          before, await g.picture('out-of-lifelines'),
          ...g.px(middle(g.screen.area.width, g.screen.area.height)));
      assert.ok(shown > 0.5, `dialog panel: ${(shown * 100).toFixed(1)}% of the middle changed`);
      // Under the dialog the other lifelines and the answers answer nothing.
      await g.pressNothing(
          ['HINT', `ANSWER${bank[6].right}`], 500, 'hint and an answer under the dialog');

      await g.press('CANCEL', ['trace: sound click']);
      await g.settle();
      const after = changed(
          before, await g.picture(), ...g.px(middle(g.screen.area.width, g.screen.area.height)));
      assert.ok(after < 0.01, `after Cancel ${(after * 100).toFixed(1)}% of the middle differs`);

      // Still 5 removes: it works as ever.
      await g.press('REMOVE', ['trace: sound click', 'trace: store removes removes 4']);
      await g.press('SKIP', ['trace: sound click', 'buy now']);
      await g.press('PLAY', [
        'trace: sound click', 'trace: store skips skips 5', 'trace: store removes removes 5',
        'trace: store hints hints 5', 'trace: scene start none'
      ]);
      assert.deepEqual(await g.boxes(), allAt(5));
      await g.settle();
      await g.start();
      await g.press('SKIP', [
        'trace: sound click', 'trace: store skips skips 4', 'trace: scene next none', 'level: 1'
      ]);
    },
  },
];
