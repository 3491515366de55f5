// The frame figures of two builds of the site in one run, taking turns: frames drawn on a settled
// question screen (step 4), the heaviest frame redrawn by the painter (step 5), and every frame's
// whole work on the page's main thread over a short play, for a change that adds work to frames
// the painter does not see (the page's own elements over the canvas, say).
//   node bench/web/against.mjs SITE BEFORE_SITE OUT [--turns N]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {answerRight, levelLines, titleScreen} from './game.mjs';
import {board, launch, phoneContext, sleep, waitReady} from './phone.mjs';
import {plainSite, startSiteServer} from './server.mjs';
import {frame} from './steps/frame.mjs';
import {idle} from './steps/idle.mjs';
import {median, ms, percentile, render, row} from './table.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// An init script timing each animation-frame callback (the game's frame: its update, its
// drawing and whatever it does to the page's elements) and, through a message posted from it,
// the style, layout and paint the browser does for that frame before its next task runs.
const timeFrames = () => {
  window.__work = [];
  const raf = window.requestAnimationFrame.bind(window);
  const after = new MessageChannel();
  let open = null;
  after.port1.onmessage = () => {
    if (!open) return;
    open.whole = performance.now() - open.t;
    window.__work.push(open);
    open = null;
  };
  window.requestAnimationFrame = (cb) => raf((t) => {
    const t0 = performance.now();
    cb(t);
    const frame = {t: t0, own: performance.now() - t0};
    if (open) window.__work.push(open);
    open = frame;
    after.port2.postMessage(0);
  });
};

// One play in a fresh context: START, question 1 answered right, the celebration until NEXT is
// active, NEXT, question 2 settled. Answers each frame's {own, whole} times.
async function play(browser, url, layoutRepo) {
  const context = await phoneContext(browser);
  try {
    const page = await context.newPage();
    await page.addInitScript(timeFrames);
    const levels = levelLines(page);
    await page.goto(url);
    await waitReady(page);
    const b = await board(page, layoutRepo);
    await sleep(1000);
    await page.evaluate(() => (window.__work = []));
    await b.tap(b.points.START);
    await sleep(1500);
    await answerRight(page, b, 1, levels);
    await b.tap(b.points.NEXT);
    await sleep(1500);
    return await page.evaluate(() => window.__work.filter((f) => f.whole !== undefined));
  } finally {
    await context.close();
  }
}

function options(argv) {
  const o = {turns: 5, rest: []};
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--turns')
      o.turns = Number(argv[++i]);
    else
      o.rest.push(argv[i]);
  }
  if (o.rest.length !== 3) {
    console.error('usage: node bench/web/against.mjs SITE BEFORE_SITE OUT [--turns N]');
    process.exit(2);
  }
  return {turns: o.turns, sites: o.rest.slice(0, 2).map((s) => path.resolve(s)),
          out: path.resolve(o.rest[2])};
}

const say = (text) => console.error(`against: ${text}`);
const o = options(process.argv.slice(2));
const servers = await Promise.all(o.sites.map((s) => startSiteServer(repo, s)));
const plainDir = path.join(path.dirname(o.out), 'plain-site');
plainSite(o.sites[0], plainDir);
const plainServer = await startSiteServer(repo, plainDir);
const browser = await launch();
const chromium = browser.version();
const sides = [0, 1].map(() => ({idle: [], painted: [], heaviest: [], own: [], whole: []}));
const loads = [];
const painted = {batches: 5, perBatch: 12};
try {
  // The plain page redrawing the title on every animation frame: step 4's floor, unused here
  // but its page must be ready.
  const quads = await titleScreen(browser, servers[0].url);
  const loopAddress = '#' + encodeURIComponent(JSON.stringify({quads, loop: true}));
  const env = {browser, repo, plainServer, loopAddress, ...painted, seconds: 10};
  for (let turn = 0; turn < o.turns; ++turn) {
    // Each turn starts with the other side, so neither always runs first.
    for (const s of turn % 2 ? [1, 0] : [0, 1]) {
      say(`turn ${turn + 1}: ${s ? 'before' : 'now'}`);
      const gameServer = servers[s], side = sides[s];
      const still = await idle({...env, gameServer});
      side.idle.push(Number(still.rows[0].game));
      const f = await frame({...env, gameServer});
      side.painted.push(f.figures.median);
      const work = await play(browser, gameServer.url, repo);
      side.heaviest.push(Math.max(...work.map((w) => w.whole)));
      side.own.push(...work.map((w) => w.own));
      side.whole.push(...work.map((w) => w.whole));
      loads.push(os.loadavg()[0]);
    }
  }
} finally {
  await browser.close();
  await Promise.all([...servers, plainServer].map((s) => s.close()));
}

const [now, before] = sides;
const cap = (name, a, b) => row(name, a, b, ms, '<= 1.10 x before', a <= 1.1 * b);
// Shown beside the goal's figure: where the time of the frames goes.
const shown = (name, a, b) => ({...row(name, a, b, ms, '-', true), met: '-'});
const rows = [
  row('4. frames drawn in 10 s, question screen', Math.max(...now.idle), Math.max(...before.idle),
      String, '0', Math.max(...now.idle) === 0),
  cap('5. celebration frame at 1000 ms, median', median(now.painted), median(before.painted)),
  cap('play: heaviest frame, median', median(now.heaviest), median(before.heaviest)),
  shown('play: frame on the main thread, p95', percentile(now.whole, 95),
        percentile(before.whole, 95)),
  shown('play: frame callback, p95', percentile(now.own, 95), percentile(before.own, 95)),
];
const list = (v) => v.map((x) => x.toFixed(1)).join(', ');
const notes = [
  `sites: now ${o.sites[0]}, before ${o.sites[1]}; ${o.turns} turns, each side once a turn, ` +
      'in fresh contexts of one browser',
  `idle frames, now ${now.idle.join(', ')}; before ${before.idle.join(', ')}`,
  `celebration frame redrawn by the painter (step 5, ` +
      `${painted.batches * painted.perBatch} samples a turn), medians ms: ` +
      `now ${list(now.painted)}; before ${list(before.painted)}`,
  'a play: START, question 1 answered right, the celebration until NEXT is active, NEXT, ' +
      'question 2 settled; each animation-frame callback timed (the game\'s frame) and the ' +
      'frame\'s whole main-thread work up to the next task (style, layout, paint and commit ' +
      'included); heaviest whole frame of each play, ms: ' +
      `now ${list(now.heaviest)}; before ${list(before.heaviest)}; frames timed: ` +
      `now ${now.whole.length}, before ${before.whole.length}`,
  `Chromium ${chromium} headless (SwiftShader WebGL), 390x844 CSS px at device pixel ratio 3`,
  `machine: ${os.cpus().length} cores, load average ${list(loads)} after each side`,
];
const text = render(rows, notes);
fs.mkdirSync(path.dirname(o.out), {recursive: true});
fs.writeFileSync(o.out, text);
process.stdout.write(text);
