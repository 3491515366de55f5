// Two tabs of one profile racing for the same lifelines, many times over, on a slowed CPU: every
// race must leave one count for each press (never the same count stored twice). Not part of the
// test run: a loop to run by hand after a change to how the tabs share their boxes.
//
//   node tests/web/stress/two_tabs.mjs [ROUNDS] [RATE]    (default 20 rounds at 6x slower)
//
// Each round opens a fresh profile with two tabs and plays 7 races (tests/web/lib/tabs.mjs),
// the tabs pressing 0 to 30 ms apart, either one first. Prints each lost or doubled spend and
// closes with `races: N, unfair: N`; exits 1 when any was unfair.
import {chromium} from 'playwright-core';

import {startServer} from '../../../tools/web/serve.mjs';
import {TestContext} from '../lib/harness.mjs';
import {CHROMIUM, SITE} from '../lib/paths.mjs';
import {fair, racesOverThreeQuestions, throttle} from '../lib/tabs.mjs';

const rounds = Number(process.argv[2]) || 20;
const rate = Number(process.argv[3]) || 6;
const server = await startServer({root: SITE, port: 0});
const browser = await chromium.launch({executablePath: CHROMIUM});
let races = 0, unfair = 0, broken = 0;
for (let r = 0; r < rounds; r++) {
  const t = new TestContext({browser, url: server.url, name: `round ${r}`});
  const played = [];
  try {
    const context = await t.phone();
    const a = await t.game({context});
    const b = await t.game({context});
    await throttle([a, b], rate);
    const aparts = Array.from({length: 7}, () => {
      const ms = Math.floor(Math.random() * 31);
      return Math.random() < 0.5 ? -ms : ms;
    });
    await racesOverThreeQuestions(a, b, aparts, played);
    if (t.errors.length) console.log(`round ${r}: errors: ${t.errors.join(' | ')}`);
  } catch (e) {
    broken++;
    console.log(`round ${r}: ${e.message.split('\n')[0]}`);
  }
  for (const race of played) {
    races++;
    if (fair(race.got, race.had)) continue;
    unfair++;
    console.log(`round ${r}: ${race.lifeline} ${race.apart} ms apart from ${race.had}: ` +
                JSON.stringify(race.got));
  }
  await t.closeAll();
}
await browser.close();
await server.close();
console.log(`races: ${races}, unfair: ${unfair}, rounds that broke off: ${broken}`);
process.exitCode = unfair || broken ? 1 : 0;
