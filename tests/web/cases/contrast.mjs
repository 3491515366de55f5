// A phone asking for more contrast (`prefers-contrast: more`): on every screen and state of all
// fifty questions, at two phone sizes, every text the game draws stands out from the pixels
// around its glyphs, measured on the page's own frames. Which texts are drawn where, in what
// colour and size, comes from the desktop's `dump` of the same walk at the same pixel size (the
// same layout code); the pixels measured are the browser's.
import assert from 'node:assert/strict';
import {mkdir, writeFile} from 'node:fs/promises';
import path from 'node:path';

import {contrastWorker, textsOnTop} from '../lib/contrast.mjs';
import {runDesktop} from '../lib/desktop.mjs';
import {bank, points} from '../lib/layout.mjs';
import {OUTPUT} from '../lib/paths.mjs';

const SIZES = [{width: 390, height: 844}, {width: 320, height: 568}];
const SEED = 7;
/// Text this many CSS pixels high or more is large: it needs 3:1, any other 4.5:1.
const LARGE = 24;
/// Questions a full stock of hints and removes lasts, one of each a question.
const STOCK = 5;

const press = (q, point, until, settleMs = 1000) => ({q, point, until, settleMs});
const measure = (q, moment) => ({q, moment});

/// Every step of the walk, for both builds: the out-of-lifelines dialog (skips start at 0),
/// then on each question the question itself, a wrong answer under its cover, the chosen
/// answer on its tint once a hint and a removal have lifted the cover, the celebration once
/// NEXT is ready, and after question 50 the final dialog.
function walk() {
  const steps = [
    press(1, 'SKIP', 'buy now'),
    measure(1, 'out-of-lifelines dialog'),
    press(1, 'CANCEL', 'trace: sound click'),
  ];
  for (let q = 1; q <= 50; q++) {
    const {right, wrong} = bank[q];
    steps.push(
        measure(q, 'question'),
        press(q, `ANSWER${wrong}`, 'trace: say "Incorrect answer. Use a lifeline."'),
        measure(q, 'wrong answer'),
        {...press(q, 'HINT', /^trace: store hints hints \d$/), refill: q > 1 && q % STOCK === 1},
        press(q, 'REMOVE', /^trace: store removes removes \d$/),
        measure(q, 'after hint and remove'),
        // The celebration has settled by 3 s: NEXT has slid in.
        {...press(q, `ANSWER${right}`, 'trace: say "Next is ready."', 3000), slow: true},
        measure(q, 'celebration'),
        q < 50 ? press(q, 'NEXT', `trace: scene ques${q + 1} fade 500`) :
                 press(q, 'NEXT', /^trace: say "Thank you for playing\. /),
    );
  }
  steps.push(measure(50, 'final dialog'));
  return steps;
}

/// The desktop's objects at each measured moment of the walk, at w x h pixels. One run per
/// stock of lifelines: each starts with full boxes and plays right answers up to its questions,
/// where the page's walk has its boxes refilled instead (as another game on them would).
async function desktopMoments(steps, w, h, at) {
  const stock = (q) => Math.floor((q - 1) / STOCK);
  const runs = [];
  for (let s = 0; s <= stock(50); s++) {
    const script = [`tap ${at.START.join(' ')}`, 'wait 1000'];
    for (let q = 1; q <= s * STOCK; q++) {
      script.push(
          `tap ${at[`ANSWER${bank[q].right}`].join(' ')}`, 'wait 3000', `tap ${at.NEXT.join(' ')}`,
          'wait 1000');
    }
    for (const step of steps.filter((st) => stock(st.q) === s)) {
      if (step.moment)
        script.push('dump', 'state');
      else
        script.push(`tap ${at[step.point].join(' ')}`, `wait ${step.settleMs}`);
    }
    runs.push(runDesktop({
      args: ['--size', `${w}x${h}`, '--seed', String(SEED), '--high-contrast'],
      script: script.join('\n') + '\n',
      files: {'skips.json': '{"skips":0}\n'},
    }));
  }
  const moments = [];
  for (const run of await Promise.all(runs)) {
    let objects = [];
    for (const line of run.lines) {
      if (line.startsWith('dump: ')) objects.push(JSON.parse(line.slice(6)));
      if (line.startsWith('state: ')) moments.push(objects), objects = [];
    }
  }
  return moments;
}

/// What a text is, for the figures: its role in the game, and whether it lies on a tint.
function kindOf(text, objects) {
  if (/^answer\dText$/.test(text.name)) {
    const plate = objects.find((o) => o.name === text.name.slice(0, -4));
    return plate?.tint ? `answer on its ${plate.chosen} tint` : 'answer';
  }
  if (/NumberText$/.test(text.name)) return 'lifeline count';
  return {text1: 'praise line', message: 'dialog message'}[text.name] || text.name;
}

/// Walks one phone size; returns every text's figure: {kind, where, ratio, need}.
async function measureSize(t, viewport) {
  const worker = contrastWorker();
  try {
    return await walkSize(t, viewport, worker);
  } finally {
    await worker.close();
  }
}

async function walkSize(t, viewport, worker) {
  // Less motion too: the texts are measured where they come to rest, and a page that draws
  // nothing between presses leaves the machine to the other tests.
  const context = await t.phone({viewport, contrast: 'more', reducedMotion: 'reduce'});
  await context.addInitScript(() => localStorage.setItem('zorelle-trivia/skips', '{"skips":0}\n'));
  const g = await t.game({context, query: `?trace&seed=${SEED}`});
  assert.equal(
      await g.page.evaluate(() => matchMedia('(prefers-contrast: more)').matches), true,
      'the page reports more contrast');
  const {w, h, cssW, area} = g.screen;
  const cssPerUnit = area.scale / (w / cssW);
  const size = `${viewport.width}x${viewport.height}`;
  const steps = walk();
  const moments = desktopMoments(steps, w, h, points(area.width, area.height));
  moments.catch(() => {});  // awaited at the first moment, which then fails the test
  const dir = path.join(OUTPUT, 'contrast');
  await mkdir(dir, {recursive: true});

  // Each picture is measured on a thread of its own while the walk goes on; each measurement
  // gives its texts' figures.
  const measured = [];
  const measure = (bytes, objects, where) => {
    const texts = textsOnTop(objects);
    assert.ok(texts.length, `${where}: no text to measure`);
    const boxes = texts.map((text) => ({
      box: g.px([text.x - text.w / 2, text.y - text.h / 2, text.w, text.h]),
      colour: text.color,
    }));
    const figures = worker.measure(bytes, boxes).then((ratios) => texts.flatMap((text, i) => {
      if (ratios[i] === null) return [];
      const css = text.size * cssPerUnit;
      return [{kind: kindOf(text, objects), where, ratio: ratios[i], css,
               need: css >= LARGE ? 3 : 4.5}];
    }));
    figures.catch(() => {});  // awaited at the end of the walk
    measured.push(figures);
  };
  await g.start();
  let n = 0;
  for (const step of steps) {
    if (!step.moment) {
      if (step.refill) {
        await g.page.evaluate(() => {
          for (const b of ['hints', 'removes']) {
            localStorage.setItem(`zorelle-trivia/${b}`, JSON.stringify({[b]: 5}) + '\n');
          }
        });
      }
      const from = g.mark();
      await g.tap(step.point);
      await g.waitLine(step.until, {from, timeout: 10000});
      await g.faded();
      continue;
    }
    await g.settle({quiet: 300});
    const where = `question ${step.q}, ${step.moment}`;
    const objects = (await moments)[n++];
    assert.ok(objects, `${where}: no desktop dump for it`);
    // The two walks are at the same place: the same level, the same praise line.
    const level = objects.find((o) => o.name === 'levelLabel');
    if (level) assert.equal(level.text, `${step.q}/50`, `${where}: the desktop's level`);
    if (step.moment === 'celebration') {
      const said = g.lines.findLast((l) => l.text.startsWith('trace: say "Correct! '));
      const praise = objects.find((o) => o.name === 'text1');
      assert.equal(
          JSON.parse(said.text.slice(10)), `Correct! ${praise?.text}`,
          `${where}: the praise line on the desktop`);
    }
    const bytes = await g.page.screenshot();
    const keep = step.q === 1 || step.moment.endsWith('dialog');
    if (keep) {
      await writeFile(
          path.join(dir, `${size}-${step.q}-${step.moment.replaceAll(' ', '-')}.png`), bytes);
    }
    measure(bytes, objects, where);
  }
  return {size, figures: (await Promise.all(measured)).flat()};
}

/// The lowest figure of each kind of text, with where it was measured.
function lowest(figures) {
  const low = new Map();
  for (const f of figures) {
    if (!low.has(f.kind) || f.ratio < low.get(f.kind).ratio) low.set(f.kind, f);
  }
  return [...low.values()].sort((a, b) => a.ratio - b.ratio);
}

export default [
  {
    name: 'more contrast: every text on all fifty questions stands out, at two phone sizes',
    timeout: 900000,
    still: true,
    async run(t) {
      const report = [];
      const failures = [];
      // The two sizes walk at once: most of a walk is waiting for NEXT.
      for (const {size, figures} of await Promise.all(SIZES.map((v) => measureSize(t, v)))) {
        for (const f of lowest(figures)) {
          report.push(
              `${size} ${f.kind} (${f.css.toFixed(1)} CSS px): ${f.ratio.toFixed(2)}` +
              ` (needs ${f.need}; ${f.where})`);
        }
        for (const f of figures.filter((f) => f.ratio < f.need)) {
          failures.push(`${size} ${f.kind} ${f.ratio.toFixed(2)} < ${f.need} (${f.where})`);
        }
      }
      await writeFile(path.join(OUTPUT, 'contrast', 'figures.txt'), report.join('\n') + '\n');
      assert.deepEqual(failures, [], 'texts below their contrast');
    },
  },
];
