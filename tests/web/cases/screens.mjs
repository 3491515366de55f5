// The web build's screens against the desktop's headless screenshots of the same size, seed
// and moment. Both draw the same images through the same layout; what may differ is how text is
// rasterised (SDL_ttf against the browser's canvas), the filtering of scaled images (SDL's
// renderer against WebGL) and the WebP encoding of the served images, all of them along edges.
// Each screen is compared in English and in French, whose texts, art and praise lines differ.
import assert from 'node:assert/strict';
import {mkdir, writeFile} from 'node:fs/promises';
import path from 'node:path';

import {runDesktop} from '../lib/desktop.mjs';
import {sleep} from '../lib/game.mjs';
import {blockDifference, decode, difference, encode} from '../lib/images.mjs';
import {contentArea, points} from '../lib/layout.mjs';
import {OUTPUT} from '../lib/paths.mjs';
import {language} from '../lib/texts.mjs';

const SIZE = [1170, 2532];  // the phone context's canvas: 390x844 CSS pixels at 3 per pixel
const SEED = 7;

// Thresholds, from what the same moments measure here (title, question 1, celebration: mean
// 1.1, 1.8, 1.8; 0.0%, 0.6%, 0.2% of pixels far apart; worst 32-pixel block 2.3, 13.0, 6.3)
// and what a wrong screen measures (one answer removed: 4.6, 5.0%, block 156; the celebration
// with another praise line: 2.4, 0.7%, block 50; the celebration 1.1 s early: 3.9, 2.2%, block
// 165). In French the same moments measure block 3.3, 26.2 and 5.7 (question 1's first line,
// "Quel prénom Zorelle a-t-elle", fills the width, and the canvas sets it 5 px narrower than
// SDL_ttf over its 1145), and the celebration with another praise line 41 to 52. The covers
// (wrong answer, hint, dialog) measure block 8.0, 13.1, 8.1 in English and 20.2, 26.4, 15.3 in
// French, the same first line again the worst. The
// whole-picture figures allow for edges drawn a little differently everywhere; only the block
// figure tells a different line of text, so it sits between the two.
const MAX_MEAN = 3;       // mean absolute difference per channel, 0..255
const MAX_SHARE = 0.015;  // share of pixels with a channel more than 48 apart
const MAX_BLOCK = 33;     // largest difference of a 32x32 block's mean colour, 0..255

/// A wrong answer of question 1 that the remove lifeline leaves.
const wrongOf = (e) => [1, 2, 3, 4].find((k) => k !== e.rightAnswer && k !== e.removedAnswer);

const desktopShots = new Map();
/// The desktop's screens in a language, made once per run: `screens` (the title, question 1,
/// the celebration) or `covers` (with no skips left: a wrong answer under its cover, the hint
/// after a removal, the out-of-lifelines dialog).
function desktop(lang, walk) {
  const key = `${lang}/${walk}`;
  if (desktopShots.has(key)) return desktopShots.get(key);
  const e = language(lang).question[1];
  const area = contentArea(...SIZE);
  const p = points(area.width, area.height);
  const at = (name) => p[name].join(' ');
  // The same moments as below: the title settled, question 1 after its 200 ms fade, the
  // celebration after every animation (the last, NEXT sliding in, ends at 2 s); each cover
  // once it has settled.
  const steps = walk === 'screens' ?
      ['wait 500', 'shot @DIR@/title.png', `tap ${at('START')}`, 'wait 1000',
       'shot @DIR@/ques1.png', `tap ${at(`ANSWER${e.rightAnswer}`)}`, 'wait 3000',
       'shot @DIR@/next.png'] :
      ['wait 500', `tap ${at('START')}`, 'wait 1000', `tap ${at(`ANSWER${wrongOf(e)}`)}`,
       'wait 1000', 'shot @DIR@/wrong.png', `tap ${at('REMOVE')}`, 'wait 1000',
       `tap ${at('HINT')}`, 'wait 1000', 'shot @DIR@/hint.png', `tap ${at('SKIP')}`, 'wait 1000',
       'shot @DIR@/dialog.png'];
  const shots = steps.filter((s) => s.startsWith('shot ')).map((s) => s.split('/').pop());
  desktopShots.set(key, runDesktop({
                          args: ['--size', SIZE.join('x'), '--seed', String(SEED), '--lang', lang],
                          script: steps.join('\n') + '\n',
                          shots,
                          files: walk === 'covers' ? {'skips.json': '{"skips":0}\n'} : {},
                        }).then((run) => run.pictures));
  return desktopShots.get(key);
}

async function compare(screen, web, lang, walk = 'screens') {
  const bytes = (await desktop(lang, walk))[`${screen}.png`];
  const name = lang === 'en' ? screen : `${screen}-${lang}`;
  const ref = decode(bytes);
  const shot = decode(web);
  const dir = path.join(OUTPUT, 'screens');
  await mkdir(dir, {recursive: true});
  await writeFile(path.join(dir, `${name}-web.png`), web);
  await writeFile(path.join(dir, `${name}-desktop.png`), bytes);
  assert.deepEqual([shot.width, shot.height], [ref.width, ref.height], `${name}: picture size`);
  const d = difference(shot, ref);
  const block = blockDifference(shot, ref);
  await writeFile(path.join(dir, `${name}-difference.png`), encode(d.map));
  const figures =
      `mean ${d.mean.toFixed(2)}, ${(d.share * 100).toFixed(2)}% of pixels far apart, ` +
      `worst block ${block.value.toFixed(1)} at ${block.x},${block.y}`;
  await writeFile(path.join(dir, `${name}.txt`), figures + '\n');
  assert.ok(
      d.mean <= MAX_MEAN && d.share <= MAX_SHARE && block.value <= MAX_BLOCK,
      `${name} against the desktop: ${figures} (allowed ${MAX_MEAN}, ${MAX_SHARE * 100}%, ${
          MAX_BLOCK})`);
  // Not the same bytes by accident: the two are drawn by different code.
  assert.ok(d.mean > 0, `${name}: identical to the desktop's, so nothing was compared`);
  return figures;
}

const LANGUAGES = [{lang: 'en', said: ''}, {lang: 'fr', said: ' in French'}];

export default LANGUAGES.flatMap(({lang, said}) => {
  const query = `?trace&seed=${SEED}` + (lang === 'en' ? '' : `&lang=${lang}`);
  return [
    {
      name: `the title screen${said} looks as on the desktop`,
      async run(t) {
        const g = await t.game({query});
        await g.settle();
        await compare('title', await g.page.screenshot(), lang);
      },
    },
    {
      name: `question 1${said} looks as on the desktop`,
      async run(t) {
        const g = await t.game({query});
        await g.start();
        await compare('ques1', await g.page.screenshot(), lang);
      },
    },
    {
      name: `the celebration${said} looks as on the desktop`,
      async run(t) {
        const g = await t.game({query});
        await g.start();
        const m = g.mark();
        await g.tap(`ANSWER${language(lang).question[1].rightAnswer}`);
        await g.waitLine('trace: scene next none', {from: m});
        const began = g.lines.findLast((l) => l.text === 'trace: scene next none').at;
        await sleep(began + 3000 - Date.now());
        await g.settle();
        await compare('next', await g.page.screenshot(), lang);
      },
    },
    {
      name: `a wrong answer, a hint and the out-of-lifelines dialog${said} look as on the desktop`,
      async run(t) {
        // A phone whose skips ran out in an earlier game.
        const context = await t.phone();
        await context.addInitScript(
            () => localStorage.setItem('zorelle-trivia/skips', '{"skips":0}\n'));
        const g = await t.game({context, query});
        const L = language(lang), e = L.question[1];
        await g.start();
        const shown = async (at, line, screen) => {
          const m = g.mark();
          await g.tap(at);
          await g.waitLine(line, {from: m});
          await g.settle();
          await compare(screen, await g.page.screenshot(), lang, 'covers');
        };
        await shown(`ANSWER${wrongOf(e)}`, L.said(L.texts.incorrectSaid), 'wrong');
        const m = g.mark();
        await g.tap('REMOVE');
        await g.waitLine('trace: store removes removes 4', {from: m});
        await shown('HINT', 'trace: store hints hints 4', 'hint');
        await shown('SKIP', 'buy now', 'dialog');
      },
    },
  ];
});
