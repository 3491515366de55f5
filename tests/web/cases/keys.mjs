// The keyboard in the browser: keys by their place, a key that comes up with a modifier held,
// Esc, which a page cannot act on, and what Enter means on the screens after a Tab.
import assert from 'node:assert/strict';

import {GUARD, sleep} from '../lib/game.mjs';
import {bank} from '../lib/layout.mjs';

const CLICK = 'trace: sound click';

export default [
  {
    name: 'after a Tab, each new screen and dialog has the focus on none of its buttons, as on the desktop',
    async run(t) {
      const context = await t.phone();
      await context.addInitScript(() => localStorage.setItem('zorelle-trivia/skips', '{"skips":0}'));
      const g = await t.game({context});
      const kb = g.page.keyboard;
      const focused = () => g.page.evaluate(() => document.activeElement?.dataset?.key || '');
      await g.settle();
      await kb.press('Tab');
      assert.equal(await focused(), 'start/start', 'the first Tab: START');
      await kb.press('Enter');
      await g.waitLine('trace: scene ques1 fade 200');
      await g.faded();
      // [what the focus is on, the key, the lines it prints]: Enter is the screen's own until a
      // Tab, which lands on the first button, shown.
      const {right} = bank[1];
      const steps = [
        ['ques1/prompt', 'Enter', []],
        ['ques1/prompt', 'Space', []],
        ...Array.from({length: right}, (_, k) => [k ? `ques1/answer${k}` : 'ques1/prompt', 'Tab', []]),
        [`ques1/answer${right}`, 'Enter', [CLICK, 'trace: scene next none', 'level: 1']],
        ['next/text1', 'Enter', null],  // NEXT, once it is ready
        ['ques2/prompt', 'Enter', []],
        ['ques2/prompt', 'Tab', []],
        ['ques2/answer1', 'Tab', []],
        ['ques2/answer2', 'Tab', []],
        ['ques2/answer3', 'Tab', []],
        ['ques2/answer4', 'Tab', []],
        ['ques2/skip', 'Enter', [CLICK, 'buy now']],  // at 0: the dialog
        ['dialog', 'Enter', []],
        ['dialog', 'Space', []],
        ['dialog', 'Tab', []],
        ['button: Play', 'Tab', []],
        ['button: Cancel', 'Enter', [CLICK]],
        ['ques2/skip', null, null],  // back where it was opened from
      ];
      for (const [on, key, lines] of steps) {
        const where = await focused();
        if (on === 'dialog') {
          assert.equal(await g.page.evaluate(() => document.activeElement?.dataset?.role), 'dialog');
        } else if (on.startsWith('button: ')) {
          assert.equal(await g.page.evaluate(() => document.activeElement?.textContent), on.slice(8));
        } else {
          assert.equal(where, on, `the focus before ${key}`);
        }
        if (!key) break;
        const m = g.mark();
        if (lines === null) {
          await g.waitLine('trace: say "Next is ready."');
          await kb.press(key);
          await g.waitLine('trace: scene ques2 fade 500', {from: m});
          await g.faded();
          await g.settle();
          continue;
        }
        await kb.press(key);
        if (lines.length) {
          await g.expectLines(m, lines);
          await sleep(GUARD + 100);
        } else {
          await g.quiet(m, 300, `${key} with the focus on ${on}`);
        }
      }
    },
  },
  {
    name: 'a key released while Ctrl is held comes up, and the game plays on',
    async run(t) {
      const g = await t.game();
      await g.start();
      const m = g.mark();
      await g.page.keyboard.down('h');
      await g.expectLines(m, ['trace: sound click', 'trace: store hints hints 4']);
      await g.page.keyboard.down('Control');
      await g.page.keyboard.up('h');
      await g.page.keyboard.up('Control');
      // Nothing is left held: a touch presses as ever.
      await g.press('REMOVE', ['trace: sound click', 'trace: store removes removes 4']);
    },
  },
  {
    name: 'letters go by their place on the keyboard, whatever the layout types there',
    async run(t) {
      const g = await t.game();
      await g.start();
      // A Russian layout types 'р' where a US one types 'h'.
      const key = (type) => g.page.evaluate((type) => {
        document.dispatchEvent(
            new KeyboardEvent(type, {key: 'р', code: 'KeyH', bubbles: true, cancelable: true}));
      }, type);
      const m = g.mark();
      await key('keydown');
      await key('keyup');
      await g.expectLines(m, ['trace: sound click', 'trace: store hints hints 4']);
    },
  },
  {
    name: 'Esc prints nothing: a page does not quit',
    async run(t) {
      const g = await t.game();
      await g.settle();
      const m = g.mark();
      await g.page.keyboard.press('Escape');
      await g.quiet(m, 500, 'Esc on the title');
      await g.press('START', ['trace: sound click', 'trace: scene ques1 fade 200']);
    },
  },
];
