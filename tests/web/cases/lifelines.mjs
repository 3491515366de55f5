// The three lifelines by touch, what they store, and the out-of-lifelines dialog.
import assert from 'node:assert/strict';

import {changed} from '../lib/images.mjs';
import {bank} from '../lib/layout.mjs';

const allAt = (n) =>
    ({skips: `{"skips":${n}}\n`, removes: `{"removes":${n}}\n`, hints: `{"hints":${n}}\n`});

/// The middle of the screen, where the out-of-lifelines dialog's panel sits.
const middle = (g) => [200, g.screen.area.height / 2 - 200, 400, 400];

export default [
  {
    name: 'remove, hint and skip each spend one, store it and do their part',
    async run(t) {
      const g = await t.game();
      await g.start();
      const q1 = bank[1];
      const before = await g.picture();

      let m = g.mark();
      await g.tap('REMOVE');
      await g.expectLines(m, ['trace: sound click', 'trace: store removes removes 4']);
      // The removed answer and the remove button are gone: touching where they were does nothing.
      m = g.mark();
      await g.tap(`ANSWER${q1.removed}`);
      await g.tap('REMOVE');
      await g.quiet(m, 500, 'the removed answer and the spent remove button');

      m = g.mark();
      await g.tap('HINT');
      await g.expectLines(m, ['trace: sound click', 'trace: store hints hints 4']);
      await g.settle();
      const hintBand = [100, g.screen.area.height / 4 + q1.hintOffset - 20, 600, 40];
      const drawn = changed(before, await g.picture('question1-hint'), ...g.px(hintBand));
      assert.ok(drawn > 0.02, `hint text band changed by ${(drawn * 100).toFixed(1)}% of pixels`);
      m = g.mark();
      await g.tap('HINT');
      await g.quiet(m, 400, 'the spent hint button');

      m = g.mark();
      await g.tap('SKIP');
      await g.expectLines(m, [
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
        const m = g.mark();
        await g.tap('SKIP');
        await g.expectLines(m, [
          'trace: sound click', `trace: store skips skips ${5 - q}`, 'trace: scene next none',
          `level: ${q}`
        ]);
        await g.next(q + 1);
      }
      await g.settle();
      const before = await g.picture();

      let m = g.mark();
      await g.tap('SKIP');
      await g.expectLines(m, ['trace: sound click', 'buy now']);
      await g.settle();
      const shown = changed(before, await g.picture('out-of-lifelines'), ...g.px(middle(g)));
      assert.ok(shown > 0.5, `dialog panel: ${(shown * 100).toFixed(1)}% of the middle changed`);
      // Under the dialog the other lifelines and the answers answer nothing.
      m = g.mark();
      await g.tap('HINT');
      await g.tap(`ANSWER${bank[6].right}`);
      await g.quiet(m, 500, 'hint and an answer under the dialog');

      m = g.mark();
      await g.tap('CANCEL');
      await g.expectLines(m, ['trace: sound click']);
      await g.settle();
      const after = changed(before, await g.picture(), ...g.px(middle(g)));
      assert.ok(after < 0.01, `after Cancel ${(after * 100).toFixed(1)}% of the middle differs`);

      m = g.mark();
      await g.tap('REMOVE');  // still 5 removes: it works as ever
      await g.expectLines(m, ['trace: sound click', 'trace: store removes removes 4']);
      m = g.mark();
      await g.tap('SKIP');
      await g.expectLines(m, ['trace: sound click', 'buy now']);
      m = g.mark();
      await g.tap('PLAY');
      await g.expectLines(m, [
        'trace: sound click', 'trace: store skips skips 5', 'trace: store removes removes 5',
        'trace: store hints hints 5', 'trace: scene start none'
      ]);
      assert.deepEqual(await g.boxes(), allAt(5));
      await g.settle();
      m = g.mark();
      await g.start();
      await g.tap('SKIP');
      await g.expectLines(m, [
        'trace: sound click', 'trace: scene ques1 fade 200', 'trace: sound click',
        'trace: store skips skips 4', 'trace: scene next none', 'level: 1'
      ]);
    },
  },
];
