// 7. Lighthouse on a first visit, median of three runs, with its default simulated slow phone
// (4x CPU slowdown, a slow 4G line): the mobile performance score and Total Blocking Time, and
// from the same runs the accessibility and best-practices scores with the audits that failed
// (one run scores all three, as Lighthouse's default run does). Lighthouse is the npm package
// pinned in package-lock.json; it starts Debian's Chromium itself.
import {execFile} from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';

import {busy, cores} from '../machine.mjs';
import {chromiumPath} from '../phone.mjs';
import {median, row} from '../table.mjs';

const run = promisify(execFile);

// The categories scored besides performance: Lighthouse's id and the table's name.
const judged = [['accessibility', 'accessibility'], ['best-practices', 'best practices']];

// The ids of the category's audits that counted and did not pass.
function failing(report, id) {
  return report.categories[id]
      .auditRefs.map((ref) => report.audits[ref.id])
      .filter((a) => a.score !== null && a.score < 1 &&
                     !['notApplicable', 'manual', 'informative'].includes(a.scoreDisplayMode))
      .map((a) => a.id);
}

async function once(repo, url) {
  const cli = path.join(repo, 'node_modules/lighthouse/cli/index.js');
  const busyBefore = await busy(1000);
  const started = Date.now(), load = os.loadavg()[0];
  const {stdout} = await run(
      process.execPath,
      [
        cli, url, `--only-categories=performance,${judged.map(([id]) => id).join(',')}`,
        '--output=json', '--output-path=stdout', '--quiet',
        '--chrome-flags=--headless=new --no-sandbox'
      ],
      {env: {...process.env, CHROME_PATH: chromiumPath}, maxBuffer: 64 << 20});
  const report = JSON.parse(stdout);
  if (report.runtimeError) throw new Error(`lighthouse: ${report.runtimeError.message}`);
  const a = report.audits;
  const score = (id) => Math.round(report.categories[id].score * 100);
  return {
    score: score('performance'),
    tbt: a['total-blocking-time'].numericValue,
    lcp: a['largest-contentful-paint'].numericValue,
    longest: Math.max(0, ...(a['long-tasks'].details?.items || []).map((t) => t.duration)),
    judged: judged.map(([id]) => ({score: score(id), failed: failing(report, id)})),
    seconds: (Date.now() - started) / 1000,
    load,
    busyBefore,
    version: report.lighthouseVersion,
  };
}

export async function lighthouse({repo, gameServer}) {
  const runs = [];
  for (let i = 0; i < 3; ++i) runs.push(await once(repo, gameServer.url));
  const score = median(runs.map((r) => r.score)), tbt = median(runs.map((r) => r.tbt));
  const lowest = Math.min(...runs.map((r) => r.score)), most = Math.max(...runs.map((r) => r.tbt));
  const each = runs.map((r) => `${r.score} (TBT ${Math.round(r.tbt)} ms, LCP ` +
                             `${(r.lcp / 1000).toFixed(2)} s, longest task ${Math.round(r.longest)} ms, ` +
                             `load average ${r.load.toFixed(1)}, its cores ` +
                             `${r.busyBefore.toFixed(0)} % busy in the second before)`);
  const msOf = (v) => `${Math.round(v)} ms`;
  const rows = [
    row('7. Lighthouse mobile performance, median', score, null, String, '>= 98', score >= 98),
    row('7. Lighthouse mobile performance, lowest', lowest, null, String, '>= 98', lowest >= 98),
    row('7. Lighthouse total blocking time, median', tbt, null, msOf, '<= 150 ms', tbt <= 150),
    row('7. Lighthouse total blocking time, most', most, null, msOf, '<= 150 ms', most <= 150),
  ];
  const notes = [
    `lighthouse: ${runs[0].version}, mobile preset (simulated: 4x CPU slowdown, slow 4G), ` +
    `performance, accessibility and best practices in each run (` +
    `${runs.map((r) => r.seconds.toFixed(0)).join(', ')} s), on tools/web/serve.mjs, on cores ` +
    `${cores()}; runs: ` +
    `${each.join('; ')}; the plain page has no floor here (a WebGL-only page has no ` +
    `contentful paint for Lighthouse)`,
  ];
  judged.forEach(([, name], i) => {
    const scores = runs.map((r) => r.judged[i].score), m = median(scores);
    rows.push(row(`7. Lighthouse ${name}, median`, m, null, String, '100', m === 100));
    const failed = [...new Set(runs.flatMap((r) => r.judged[i].failed))];
    notes.push(`lighthouse ${name}: runs ${scores.join(', ')}; ` +
               (failed.length ? `failing audits: ${failed.join(', ')}` : 'no audit failed'));
  });
  return {rows, notes};
}
