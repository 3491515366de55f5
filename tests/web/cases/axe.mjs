// The page checked by axe against the WCAG 2.2 A/AA and best-practice rules on every kind of
// screen of a round, at the phone size we design for in English and at the smallest one we
// support in French (`?lang=fr`, the longer texts where the room is least). One page per size,
// both at once, walks the screens in order, pressing the mirror's buttons by the names their
// language gives them, as a screen reader's user would. A page whose mirror lost a button's
// name shows that the check sees what it is meant to.
import AxeBuilder from '@axe-core/playwright';
import assert from 'node:assert/strict';

import {QUERY} from '../lib/game.mjs';
import {language} from '../lib/texts.mjs';

const LETTERS = 'ABCD';
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
const WALKS = [{size: [390, 844], lang: 'en'}, {size: [320, 568], lang: 'fr'}];

async function violations(page) {
  const {violations: found} = await new AxeBuilder({page}).withTags(TAGS).analyze();
  return found.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

/// axe judges a screen, not the moment it changes: what the last screen keeps for a moment after
/// a press took the focus away from it (nameless, taking neither focus nor presses, so that a
/// screen reader keeps its place) has left the page first.
async function expectClean(page, screen) {
  await page.waitForFunction(() => !document.querySelector('[data-gone]'));
  assert.deepEqual(await violations(page), [], `axe on ${screen}`);
}

async function walk(t, {size: [width, height], lang}) {
  // Less motion: what axe reads is the page's elements, and a page that draws nothing between
  // presses leaves the machine to the other tests.
  const context = await t.phone({viewport: {width, height}, reducedMotion: 'reduce'});
  const g = await t.game({context, query: lang === 'en' ? QUERY : `${QUERY}&lang=${lang}`});
  const page = g.page;
  const L = language(lang), {texts, question} = L;
  assert.equal(await page.evaluate(() => document.documentElement.lang), lang, '<html lang>');
  const at = `${width}x${height} in ${lang}`;
  const button = (name) => page.getByRole('button', {name, exact: typeof name === 'string'});
  const answer = (q, k) => page.getByRole('group', {name: question[q].prompt})
                               .getByRole('button', {name: L.answerName(LETTERS[k - 1])});
  const press = async (locator, until) => {
    await locator.waitFor();
    const from = g.mark();
    await locator.click();
    await g.waitLine(until, {from});
    await g.faded();
  };
  const right = (q) => press(answer(q, question[q].rightAnswer), `level: ${q}`);
  const next = (q) => press(button(texts.nextButton), `trace: scene ques${q} fade 500`);

  await button(texts.startButton).waitFor();
  await expectClean(page, `the title at ${at}`);
  await press(button(texts.startButton), 'trace: scene ques1 fade 200');
  await expectClean(page, `question 1 at ${at}`);
  const wrong = [1, 2, 3, 4].find((k) => k !== question[1].rightAnswer &&
                                         k !== question[1].removedAnswer);
  await press(answer(1, wrong), L.said(texts.incorrectSaid));
  await expectClean(page, `a wrong answer at ${at}`);
  await press(button(L.lifeline('hintName')), 'trace: store hints hints 4');
  await expectClean(page, `a hint at ${at}`);
  await press(button(L.lifeline('removeName')), 'trace: store removes removes 4');
  await expectClean(page, `a removal at ${at}`);
  await press(answer(1, question[1].rightAnswer), 'level: 1');
  await expectClean(page, `the celebration before Next at ${at}`);
  await button(texts.nextButton).waitFor();
  await expectClean(page, `the celebration with Next at ${at}`);
  await next(2);
  let q = 2;
  for (let left = 5; left > 0; left--, q++) {
    await press(button(L.lifeline('skipName')), `level: ${q}`);
    await next(q + 1);
  }
  await press(button(L.noneLeft('skipName')), 'buy now');
  await page.getByRole('dialog').waitFor();
  await g.faded();
  await expectClean(page, `the out-of-lifelines dialog at ${at}`);
  await press(page.getByRole('dialog').getByRole('button', {name: texts.outOfLifelinesPlay}),
              'trace: scene start none');
  await press(button(texts.startButton), 'trace: scene ques1 fade 200');
  for (q = 1; q <= 50; q++) {
    await right(q);
    if (q < 50) await next(q + 1);
  }
  await press(button(texts.nextButton), L.said(texts.finalMessage));
  const final = page.getByRole('dialog', {name: L.dialog('finalMessage')});
  await final.waitFor();
  for (const name of [texts.finalYes, texts.finalNo])
    await final.getByRole('button', {name, exact: true}).waitFor();
  await g.faded();
  await expectClean(page, `the final dialog at ${at}`);
  await t.close(context);
}

export default [
  {
    name: 'axe finds nothing on any screen at either phone size, in English and in French',
    timeout: 600000,
    still: true,
    async run(t) {
      await Promise.all(WALKS.map((w) => walk(t, w)));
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
