// The web build's figures: each measured against a floor made the same way, in one run, in
// headless Chromium shaped like a phone. Prints the table (and notes) and writes it to OUT.
//   node bench/web/figures.mjs SITE OUT [--runs N] [--rounds R] [--only 1,2,...]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {titleScreen} from './game.mjs';
import {cores} from './machine.mjs';
import {launch} from './phone.mjs';
import {plainSite, startSiteServer} from './server.mjs';
import {frame} from './steps/frame.mjs';
import {idle} from './steps/idle.mjs';
import {lighthouse} from './steps/lighthouse.mjs';
import {memory} from './steps/memory.mjs';
import {sizes} from './steps/sizes.mjs';
import {startup} from './steps/startup.mjs';
import {transfer} from './steps/transfer.mjs';
import {render} from './table.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');

function options(argv) {
  const o = {runs: 9, rounds: 3, batches: 10, perBatch: 12, seconds: 10, only: null};
  const rest = [];
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--runs')
      o.runs = Number(argv[++i]);
    else if (argv[i] === '--rounds')
      o.rounds = Number(argv[++i]);
    else if (argv[i] === '--only')
      o.only = new Set(argv[++i].split(',').map(Number));
    else
      rest.push(argv[i]);
  }
  if (rest.length !== 2) {
    console.error(
        'usage: node bench/web/figures.mjs SITE OUT [--runs N] [--rounds R] [--only 1,2,...]');
    process.exit(2);
  }
  return {...o, site: path.resolve(rest[0]), out: path.resolve(rest[1])};
}

const say = (text) => console.error(`bench: ${text}`);

// Runs one step, again once if a page crashed (it happens under SwiftShader on a busy machine);
// a step that fails leaves a note instead of its rows.
async function attempt(name, job) {
  for (let tries = 1;; ++tries) {
    try {
      return await job();
    } catch (e) {
      say(`${name} failed: ${e.message}`);
      if (tries < 2 && /crashed/i.test(e.message)) continue;
      return {rows: [], notes: [`${name}: failed: ${e.message.split('\n')[0]}`]};
    }
  }
}

const o = options(process.argv.slice(2));
const wanted = (n) => !o.only || o.only.has(n);
const plainDir = path.join(path.dirname(o.out), 'plain-site');
plainSite(o.site, plainDir);
const gameServer = await startSiteServer(repo, o.site);
const plainServer = await startSiteServer(repo, plainDir);
const browser = await launch();
const chromium = browser.version();
const results = {};
try {
  const quads = await titleScreen(browser, gameServer.url);
  const titleAddress = '#' + encodeURIComponent(JSON.stringify({quads}));
  const loopAddress = '#' + encodeURIComponent(JSON.stringify({quads, loop: true}));
  const env = {
    ...o,
    repo,
    browser,
    gameServer,
    plainServer,
    titleAddress,
    loopAddress,
    progress: (t) => say(`6. memory: ${t}`)
  };
  if (wanted(1)) results[1] = sizes(env);
  if (wanted(3)) {
    say(`3. start-up, ${o.runs} cold loads a side, then on a slow line`);
    results[3] = await attempt('start-up', () => startup(env));
  }
  if (wanted(7)) {
    say('7. Lighthouse, three runs');
    results[7] = await attempt('lighthouse', () => lighthouse(env));
  }
  if (wanted(5)) {
    say('5. heaviest frame');
    results[5] = await attempt('frame', () => frame(env));
  }
  // Memory takes longest and is not timed: it runs in its own browser beside the steps that are
  // not timed either.
  const background = wanted(6) ? attempt('memory', () => memory(env)) : null;
  if (background) say(`6. memory over ${o.rounds} rounds (in the background)`);
  if (wanted(2)) {
    say('2. bytes of a first visit');
    results[2] = await attempt('bytes', () => transfer(env));
  }
  if (wanted(4)) {
    say(`4. idle frames over ${o.seconds} s`);
    results[4] = await attempt('idle', () => idle(env));
  }
  if (background) results[6] = await background;
} finally {
  await browser.close();
  await gameServer.close();
  await plainServer.close();
}

const ordered = Object.keys(results).sort().map((k) => results[k]);
const notes = ordered.flatMap((r) => r.notes);
notes.push(
    `served by tools/web/serve.mjs; Chromium ${chromium} headless (SwiftShader WebGL), ` +
    `390x844 CSS px at device pixel ratio 3, touch`);
notes.push(
    `machine: ${os.cpus().length} cores, ${os.cpus()[0].model}, the run on cores ${cores()}, ` +
    `load average ${os.loadavg()[0].toFixed(1)} at the end; ` +
    new Date().toISOString().slice(0, 10));
const text = render(ordered.flatMap((r) => r.rows), notes);
fs.mkdirSync(path.dirname(o.out), {recursive: true});
fs.writeFileSync(o.out, text);
process.stdout.write(text);
