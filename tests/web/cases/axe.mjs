// The page checked by axe against the WCAG 2.2 A/AA and best-practice rules on every kind of
// screen of a round, at the phone size we design for and at the smallest one we support. One
// page per size, both at once, walks the screens in order, pressing the mirror's
// buttons as a screen reader's user would. A page whose mirror lost a button's name shows that
// the check sees what it is meant to.
import AxeBuilder from '@axe-core/playwright';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';

import {REPO} from '../lib/paths.mjs';

const entries = JSON.parse(readFileSync(`${REPO}/assets/questions.json`, 'utf8'));
const question = Object.fromEntries(entries.map((e) => [e.number, e]));
const LETTERS = 'ABCD';
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
const SIZES = [[390, 844], [320, 568]];

async function violations(page) {
  const {violations: found} = await new AxeBuilder({page}).withTags(TAGS).analyze();
  return found.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

async function expectClean(page, screen) {
  assert.deepEqual(await violations(page), [], `axe on ${screen}`);
}

async function walk(t, [width, height]) {
  const context = await t.phone({viewport: {width, height}});
  const g = await t.game({context});
  const page = g.page;
  const at = `${width}x${height}`;
  const button = (name) => page.getByRole('button', {name, exact: typeof name === 'string'});
  const answer = (q, k) => page.getByRole('group', {name: question[q].prompt})
                               .getByRole('button', {name: new RegExp(`^${LETTERS[k - 1]}: `)});
  const press = async (locator, until) => {
    await locator.waitFor();
    const from = g.mark();
    await locator.click();
    await g.waitLine(until, {from});
    await g.faded();
  };
  const right = (q) => press(answer(q, question[q].rightAnswer), `level: ${q}`);
  const next = (q) => press(button('Next'), `trace: scene ques${q} fade 500`);

  await button('Start').waitFor();
  await expectClean(page, `the title at ${at}`);
  await press(button('Start'), 'trace: scene ques1 fade 200');
  await expectClean(page, `question 1 at ${at}`);
  const wrong = [1, 2, 3, 4].find((k) => k !== question[1].rightAnswer &&
                                         k !== question[1].removedAnswer);
  await press(answer(1, wrong), 'trace: say "Incorrect answer. Use a lifeline."');
  await expectClean(page, `a wrong answer at ${at}`);
  await press(button(/^Hint/), 'trace: store hints hints 4');
  await expectClean(page, `a hint at ${at}`);
  await press(button(/^Remove a wrong answer/), 'trace: store removes removes 4');
  await expectClean(page, `a removal at ${at}`);
  await press(answer(1, question[1].rightAnswer), 'level: 1');
  await expectClean(page, `the celebration before Next at ${at}`);
  await button('Next').waitFor();
  await expectClean(page, `the celebration with Next at ${at}`);
  await next(2);
  let q = 2;
  for (let left = 5; left > 0; left--, q++) {
    await press(button(/^Skip/), `level: ${q}`);
    await next(q + 1);
  }
  await press(button(/^Skip, none left/), 'buy now');
  await page.getByRole('dialog').waitFor();
  await g.faded();
  await expectClean(page, `the out-of-lifelines dialog at ${at}`);
  await press(page.getByRole('dialog').getByRole('button', {name: 'Play'}), 'trace: scene start none');
  await press(button('Start'), 'trace: scene ques1 fade 200');
  for (q = 1; q <= 50; q++) {
    await right(q);
    if (q < 50) await next(q + 1);
  }
  await press(button('Next'), /^trace: say "Thank you for playing\. /);
  await page.getByRole('dialog').waitFor();
  await g.faded();
  await expectClean(page, `the final dialog at ${at}`);
  await t.close(context);
}

export default [
  {
    name: 'axe finds nothing on any screen at either phone size',
    timeout: 600000,
    // Two rounds of fifty with axe between the screens: beside the tests that time the page's
    // frames, they would starve those of frames.
    heavy: true,
    async run(t) {
      await Promise.all(SIZES.map((size) => walk(t, size)));
    },
  },
  {
    name: 'axe reports a mirror button that lost its name',
    async run(t) {
      const g = await t.game();
      const start = g.page.getByRole('button', {name: 'Start'});
      await start.waitFor();
      // The title is settled: no frame is drawn, so the mirror does not put the name back.
      const key = await start.evaluate((el) => {
        el.querySelector('.sr').textContent = '';
        return el.dataset.key;
      });
      const found = await violations(g.page);
      assert.ok(
          found.length === 1 && found[0].startsWith('button-name (') &&
              found[0].includes(`[data-key="${key}"]`),
          `axe on the title with a nameless Start: ${JSON.stringify(found)}`);
    },
  },
];
