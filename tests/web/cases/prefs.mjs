// The system's contrast and motion preferences changed while the game is open: an untouched
// question takes the new colours at once, less motion holds for the next celebration, and a
// preference taken back applies from the next screen on.
import assert from 'node:assert/strict';

import {bank} from '../lib/layout.mjs';

/// The colour of the level label ("N/50") in the last frame drawn, as [r, g, b] in 0..1.
function levelLabelColour(page) {
  return page.evaluate(() => {
    const {field: F, kind: K, count: n} = ZWPaint.layout, c = ZWPaint.last.cmds;
    for (let i = 0; i < ZWPaint.last.count; ++i) {
      const o = i * n;
      if (c[o + F.kind] === K.text && /^\d+\/50$/.test(ZW.strings[c[o + F.source]])) {
        return [c[o + F.r], c[o + F.g], c[o + F.b]];
      }
    }
    return null;
  });
}

const RED = [1, 0, 0], BLACK = [0, 0, 0];

export default [
  {
    name: 'preferences changed mid-game: colours and motion follow without a reload',
    timeout: 60000,
    async run(t) {
      const g = await t.game();
      await g.settle();
      await g.start();
      assert.deepEqual(await levelLabelColour(g.page), RED, 'question 1 in the standard colours');

      // Nothing answered yet: question 1 is built again in the high-contrast colours.
      let from = g.mark();
      await g.page.emulateMedia({contrast: 'more'});
      await g.waitLine('trace: scene ques1 none', {from});
      await g.settle();
      assert.deepEqual(await levelLabelColour(g.page), BLACK, 'question 1 after more contrast');

      // Less motion, asked for on the question: the celebration that follows stands still.
      await g.page.emulateMedia({contrast: 'more', reducedMotion: 'reduce'});
      await g.renderingStep();
      from = g.mark();
      await g.tap(`ANSWER${bank[1].right}`);
      // Up to NEXT's moment, whose coming alive draws it.
      const ready = await g.waitLine('trace: say "Next is ready."', {from});
      const timed = await g.timed(from, ready);
      const began = timed.find((l) => l.text === 'trace: scene next none');
      const drawn = timed.at(-1).frames - began.frames;
      assert.ok(drawn <= 3, `frames drawn in the still celebration's first 2 s: ${drawn}`);

      // Both taken back during the celebration: question 2 is drawn the standard way.
      await g.page.emulateMedia({contrast: 'no-preference', reducedMotion: 'no-preference'});
      await g.next(2);
      await g.settle();
      assert.deepEqual(await levelLabelColour(g.page), RED, 'question 2 after both taken back');
    },
  },
];
