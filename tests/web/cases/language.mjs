// The page's language: ?lang= where the site has it, else the first of the browser's languages
// that it has, else English. The page, its manifest, the mirror's elements and every name and
// message of the game follow; the counts are the same in every language.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import {servedGlyphs} from '../../../tools/web/served_glyphs.mjs';
import {GUARD, sleep} from '../lib/game.mjs';
import {SITE} from '../lib/paths.mjs';

const NBSP = '\u00a0';

/// What the site holds: its file list, and the languages it holds whole (texts and questions).
async function siteLanguages(g) {
  const files = await g.page.evaluate(async () => (await fetch('assets/files.json')).json());
  const held = ['en'];
  if (files.files['texts-fr.json'] && files.files['questions-fr.json']) held.push('fr');
  return {files: files.files, held};
}

/// The questions the page plays in its language, as the site serves them.
async function questionsOf(g, files, language) {
  const name = language === 'en' ? 'questions.json' : `questions-${language}.json`;
  const url = files[name].url;
  const entries = await g.page.evaluate(async (u) => (await fetch(u)).json(), url);
  return Object.fromEntries(entries.map((e) => [e.number, e]));
}

/// The page as a player's browser sets it: its locale and, where given, navigator.languages.
async function openIn(t, {locale, languages, query = ''}) {
  const context = await t.phone(locale ? {locale} : {});
  if (languages) {
    await context.addInitScript((list) => {
      Object.defineProperty(navigator, 'languages', {get: () => list});
    }, languages);
  }
  return t.game({context, query: '?trace&seed=7' + query});
}

const pageLanguage = (g) => g.page.evaluate(() => ({
  html: document.documentElement.lang,
  mirror: document.getElementById('mirror').lang,
  said: document.getElementById('said').lang,
  manifest: document.querySelector('link[rel=manifest]').getAttribute('href'),
  reload: document.getElementById('reload').textContent,
  description: document.querySelector('meta[name=description]').content,
}));

const CASES = [
  {name: 'a French browser', locale: 'fr-FR', wants: 'fr'},
  {name: '?lang=fr in an English browser', locale: 'en-US', query: '&lang=fr', wants: 'fr'},
  {name: 'a German browser that reads French next', locale: 'de-DE',
   languages: ['de-DE', 'fr-CA', 'en'], wants: 'fr'},
  {name: '?lang=en in a French browser', locale: 'fr-FR', query: '&lang=en', wants: 'en'},
  {name: '?lang=de in an English browser', locale: 'en-US', query: '&lang=de', wants: 'en'},
];

/// A copy of the site's served texts and fonts, with one more character in a French praise line
/// and the praise line's font cut down once more, without the apostrophe ’.
async function cutShort() {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'zorelle-glyphs-'));
  await cp(path.join(SITE, 'assets'), path.join(dir, 'assets'), {recursive: true});
  const {files} = JSON.parse(await readFile(path.join(dir, 'assets/files.json'), 'utf8'));
  const fr = path.join(dir, files['texts-fr.json'].url);
  const texts = JSON.parse(await readFile(fr, 'utf8'));
  texts.praise[3].text = 'Tu gères, ŋ !';
  await writeFile(fr, JSON.stringify(texts));
  const font = path.join(dir, files['fonts/CabinSketch-Bold.ttf'].url);
  execFileSync('pyftsubset', [font, '--unicodes=U+0020-2018,U+201A-FFFF', '--layout-features=*',
                              '--flavor=woff2', `--output-file=${font}.cut`]);
  await rm(font);
  await cp(`${font}.cut`, font);
  return dir;
}

export default [
  {
    name: 'the fonts the site serves draw every character of its texts, and one cut short is named',
    async run() {
      const served = servedGlyphs(SITE);
      assert.deepEqual(served.missing, [], 'the site as built');
      assert.equal(served.fonts.length, 2, `fonts: ${served.fonts}`);
      // French's own letters and marks are among those checked.
      assert.ok(served.characters > 95, `${served.characters} characters`);
      const dir = await cutShort();
      try {
        const {missing} = servedGlyphs(dir);
        assert.equal(missing.length, 3, missing.join('\n'));
        const cabin = 'glyphs: assets/fonts/CabinSketch-Bold.woff2 lacks';
        assert.equal(missing[0],
                     `${cabin} U+014B “ŋ”, first in texts-fr.json.praise[3].text: “Tu gères, ŋ !”`);
        assert.ok(missing[1].startsWith(`${cabin} U+2019 “’”, first in `), missing[1]);
        assert.ok(missing[2].startsWith(
                      'glyphs: assets/fonts/PatrickHand-Regular.woff lacks U+014B “ŋ”, first in '),
                  missing[2]);
      } finally {
        await rm(dir, {recursive: true, force: true});
      }
    },
  },
  {
    name: 'the page picks its language from ?lang= and the browser\'s languages, and says so',
    async run(t) {
      for (const c of CASES) {
        const g = await openIn(t, c);
        const {held} = await siteLanguages(g);
        // A language the site does not hold whole gives way to English.
        const language = held.includes(c.wants) ? c.wants : 'en';
        const got = await pageLanguage(g);
        assert.equal(got.html, language, `${c.name}: <html lang>`);
        assert.equal(got.mirror, language, `${c.name}: the mirror's lang`);
        assert.equal(got.said, language, `${c.name}: the status region's lang`);
        const manifestUrl = language === 'en' ? 'manifest.webmanifest' :
                                                `manifest-${language}.webmanifest`;
        assert.equal(got.manifest, manifestUrl, `${c.name}: the manifest`);
        const manifest = await g.page.evaluate(async (u) => (await fetch(u)).json(), manifestUrl);
        assert.equal(manifest.lang, language, `${c.name}: the manifest's lang`);
        const start = language === 'fr' ? 'Jouer' : 'Start';
        await g.page.getByRole('button', {name: start, exact: true}).waitFor({timeout: 5000});
        assert.equal(got.reload, language === 'fr' ? 'Recharger' : 'Reload', `${c.name}: Reload`);
        await t.close(g.page.context());
      }
    },
  },
  {
    name: 'a French browser plays in French from the title to question 2, counts kept',
    async run(t) {
      const g = await openIn(t, {locale: 'fr-FR'});
      const {files, held} = await siteLanguages(g);
      const language = held.includes('fr') ? 'fr' : 'en';
      const question = await questionsOf(g, files, language);
      const fr = language === 'fr';
      await g.page.getByRole('button', {name: fr ? 'Inviter un ami par SMS' :
                                                 'Invite a friend by text message'}).waitFor();
      // The page's own title and the game's screens are drawn from the art with French words.
      if (fr) {
        const fetched = await g.page.evaluate(
            () => performance.getEntriesByType('resource').map((r) => r.name));
        for (const art of ['title-fr', 'start-fr']) {
          assert.ok(fetched.some((u) => u.includes(`/assets/${art}`)), `${art} fetched`);
        }
        assert.ok(!fetched.some((u) => /\/assets\/(title|start)(@2x)?\.\w+$/.test(u)),
                  'the English art left unfetched');
      }
      let m = await g.start();
      const first = question[1];
      const heading = fr ? `Question 1 sur 50${NBSP}: ${first.prompt}` :
                           `Question 1 of 50: ${first.prompt}`;
      await g.page.getByRole('heading', {name: heading, exact: true}).waitFor({timeout: 5000});
      const letter = fr ? `A${NBSP}: ` : 'A: ';
      await g.page.getByRole('button', {name: letter + first.answerTexts[0], exact: true})
          .waitFor({timeout: 5000});
      // A wrong answer, then the hint: each said in the page's language.
      const wrong = [1, 2, 3, 4].find((k) => k !== first.rightAnswer && k !== first.removedAnswer);
      m = g.mark();
      await g.tap(`ANSWER${wrong}`);
      await g.waitLine(fr ? 'trace: say "Mauvaise réponse. Utilise un joker."' :
                            'trace: say "Incorrect answer. Use a lifeline."', {from: m});
      m = g.mark();
      await g.tap('HINT');
      await g.waitLine(`trace: say "${fr ? `Indice${NBSP}` : 'Hint'}: ${first.hintText}."`,
                       {from: m});
      await sleep(GUARD);
      m = g.mark();
      await g.tap(`ANSWER${first.rightAnswer}`);
      await g.waitLine(new RegExp(`^trace: say "${fr ? `Bonne réponse${NBSP}!` : 'Correct!'} `),
                       {from: m});
      await g.page.getByRole('button', {name: fr ? 'Suite' : 'Next', exact: true})
          .waitFor({timeout: 10000});
      m = await g.next(2);
      await g.waitLine(
          `trace: say "Question 2 ${fr ? 'sur' : 'of'} 50. ${question[2].prompt}"`, {from: m - 1});
      // The hint spent in French is spent in English too: one box, whatever the language.
      const boxes = await g.boxes();
      assert.match(boxes.hints, /:4\b/, 'hints after one used');
      const again = await t.game({context: g.page.context(), query: '?trace&seed=7&lang=en'});
      await again.page.getByRole('button', {name: 'Start', exact: true}).waitFor();
      assert.deepEqual(await again.boxes(), boxes, 'the same boxes in English');
    },
  },
];
