// The browser tests of the web build: Debian's Chromium in a phone context, driven by real
// touches, against build-web/site served on 127.0.0.1.
//
//   node tests/web/run.mjs [--repeat N] [PART...]   every test, or those whose name contains a PART
//
// One line per test (ok or FAIL, with what failed), the console warnings seen, then one closing
// line `browser: N passed, N failed`; exit status 1 when any failed. Pictures and console
// logs of failed tests go to build-web/test-output/. WEB_TEST_JOBS sets how many tests run at
// once (default 4, or the cores it may use if fewer). --repeat N runs the chosen tests N times
// over, one whole round of them after another, and ends with each test's tally and every failure
// it had: a test that fails now and then shows itself here before it fails someone else's landing.
import {existsSync} from 'node:fs';
import {availableParallelism} from 'node:os';
import {chromium} from 'playwright-core';

import {startServer} from '../../tools/web/serve.mjs';

import {TestContext} from './lib/harness.mjs';
import {CHROMIUM, SITE} from './lib/paths.mjs';

const SUITES = [
  'play', 'round', 'lifelines', 'storage', 'offline', 'touch', 'keys', 'screens', 'shape', 'startup',
  'resilience', 'network', 'sound', 'access', 'motion', 'axe', 'contrast', 'prefs', 'presses',
  'language', 'pictures'
];

const tests = [];
const broken = [];
for (const suite of SUITES) {
  try {
    const {default: list} = await import(`./cases/${suite}.mjs`);
    tests.push(...list);
  } catch (e) {
    broken.push(`FAIL cases/${suite}.mjs: ${e.message.split('\n')[0]}`);
  }
}
const args = process.argv.slice(2);
let repeat = 1;
const at = args.indexOf('--repeat');
if (at >= 0) {
  repeat = Number(args[at + 1]);
  if (!Number.isInteger(repeat) || repeat < 1) {
    console.log(`FAIL setup: --repeat wants a whole number of rounds, got ${args[at + 1]}`);
    process.exit(2);
  }
  args.splice(at, 2);
}
const parts = args;
const chosen = tests
                   .filter((t) => !parts.length || parts.some((p) => t.name.includes(p)))
                   // The longest first, so that it runs beside all the others.
                   .sort((a, b) => (b.timeout || 0) - (a.timeout || 0));
// No more pages at once than the cores: on two cores, four pages starve each other of frames.
const jobs = Math.max(1, Number(process.env.WEB_TEST_JOBS) || Math.min(4, availableParallelism()));

function closing(passed, failed) {
  console.log(`browser: ${passed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}

if (broken.length) {
  for (const line of broken) console.log(line);
  closing(0, broken.length);
  process.exit();
}
if (!existsSync(`${SITE}/index.html`)) {
  console.log(`FAIL setup: no site in ${SITE} (tools/web/build.sh makes it)`);
  closing(0, 1);
  process.exit();
}

const started = Date.now();
const server = await startServer({root: SITE, port: 0});
const browser = await chromium.launch({executablePath: CHROMIUM});
const warnings = new Map();
let passed = 0, failed = 0;
let round = 0;
const tally = new Map();  // test name -> {passed, failures: [[round, what]]}

function withTimeout(promise, ms) {
  let timer;
  return Promise
      .race([
        promise,
        new Promise((_, reject) => {
          timer = setTimeout(() => reject(new Error(`timed out after ${ms / 1000} s`)), ms);
        }),
      ])
      .finally(() => clearTimeout(timer));
}

// One line for a failure; an assertion's own message spreads a diff over many. A Playwright
// action that timed out keeps the last steps of its call log, which say what it waited for.
function describe(e) {
  if (!(e instanceof Error)) return String(e);
  const [first, ...rest] = e.message.split('\n');
  const log = rest.indexOf('Call log:');
  if (log >= 0) {
    // Without the terminal's colour codes.
    const steps =
        rest.slice(log + 1).map((l) => l.replace(/\u001b\[\d+m/g, '').trim()).filter(Boolean);
    const shown = steps.length > 8 ? [...steps.slice(0, 2), '…', ...steps.slice(-6)] : steps;
    return `${first} (call log: ${shown.join(' | ')})`;
  }
  if (!('actual' in e) || !('expected' in e)) return first;
  return `${first}: got ${JSON.stringify(e.actual)}, wanted ${JSON.stringify(e.expected)}`;
}

async function runOne(test) {
  const t = new TestContext({browser, url: server.url, name: test.name});
  const begun = Date.now();
  let failure = null;
  try {
    await withTimeout(test.run(t), test.timeout || 60000);
    if (t.errors.length) failure = `errors on the page: ${t.errors.join(' | ')}`;
  } catch (e) {
    failure = describe(e);
    if (t.errors.length) failure += ` (and errors on the page: ${t.errors.join(' | ')})`;
  }
  for (const w of t.warnings) {
    // The same message from another WebGL context is the same warning.
    const key = w.replace(/0x[0-9a-f]+/gi, '0x…');
    warnings.set(key, (warnings.get(key) || 0) + 1);
  }
  const secs = ((Date.now() - begun) / 1000).toFixed(1);
  const tag = repeat > 1 ? `[${round}/${repeat}] ` : '';
  if (!tally.has(test.name)) tally.set(test.name, {passed: 0, failures: []});
  if (failure) {
    const pictures = await t.saveFailure().catch(() => []);
    failed++;
    tally.get(test.name).failures.push([round, failure]);
    console.log(
        `${tag}FAIL ${test.name} (${secs} s): ${failure}` +
        (pictures.length ? ` [saved ${pictures.join(', ')}]` : ''));
  } else {
    passed++;
    tally.get(test.name).passed++;
    console.log(`${tag}ok ${test.name} (${secs} s)`);
  }
  await t.closeAll();
}

// The long walks (`still`) never take a job of their own: each is mostly a wait for the
// celebration to free NEXT, fifty times over, and its pages ask for less motion, so between
// presses they draw nothing and hardly load the machine. They start first, beside the job pool.
// (Tried: walks whose pages moved all the way, beside the others, starved a two-core run of
// frames.) Tests that time something read the game's own clock, so none needs the machine to
// itself.
for (round = 1; round <= repeat; round++) {
  const queue = chosen.filter((t) => !t.still);
  const beside = Promise.all(chosen.filter((t) => t.still).map(runOne));
  await Promise.all(Array.from({length: Math.min(jobs, queue.length)}, async () => {
    while (queue.length) await runOne(queue.shift());
  }));
  await beside;
}
await browser.close();
await server.close();

for (const [text, n] of warnings) console.log(`console warning (${n}x): ${text}`);
if (repeat > 1) {
  for (const [name, {passed: ok, failures}] of tally) {
    console.log(`tally: ${ok}/${repeat} ${name}`);
    for (const [r, what] of failures) console.log(`  round ${r}: ${what}`);
  }
}
console.log(`time: ${((Date.now() - started) / 1000).toFixed(1)} s`);
closing(passed, failed);
