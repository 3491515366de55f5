// 7. Lighthouse's mobile performance score and Total Blocking Time of a first visit, median of
// three runs, with its default simulated slow phone (4x CPU slowdown, a slow 4G line). Lighthouse
// is the npm package pinned in package-lock.json; it starts Debian's Chromium itself.
import {execFile} from 'node:child_process';
import path from 'node:path';
import {promisify} from 'node:util';

import {chromiumPath} from '../phone.mjs';
import {median, row} from '../table.mjs';

const run = promisify(execFile);

async function once(repo, url) {
  const cli = path.join(repo, 'node_modules/lighthouse/cli/index.js');
  const {stdout} = await run(
      process.execPath,
      [
        cli, url, '--only-categories=performance', '--output=json', '--output-path=stdout',
        '--quiet', '--chrome-flags=--headless=new --no-sandbox'
      ],
      {env: {...process.env, CHROME_PATH: chromiumPath}, maxBuffer: 64 << 20});
  const report = JSON.parse(stdout);
  if (report.runtimeError) throw new Error(`lighthouse: ${report.runtimeError.message}`);
  const a = report.audits;
  return {
    score: Math.round(report.categories.performance.score * 100),
    tbt: a['total-blocking-time'].numericValue,
    lcp: a['largest-contentful-paint'].numericValue,
    longest: Math.max(0, ...(a['long-tasks'].details?.items || []).map((t) => t.duration)),
    version: report.lighthouseVersion,
  };
}

export async function lighthouse({repo, gameServer}) {
  const runs = [];
  for (let i = 0; i < 3; ++i) runs.push(await once(repo, gameServer.url));
  const score = median(runs.map((r) => r.score)), tbt = median(runs.map((r) => r.tbt));
  const each = runs.map((r) => `${r.score} (TBT ${Math.round(r.tbt)} ms, LCP ` +
                             `${(r.lcp / 1000).toFixed(2)} s, longest task ${Math.round(r.longest)} ms)`);
  return {
    rows: [
      row('7. Lighthouse mobile performance, median', score, null, String, '>= 98', score >= 98),
      row('7. Lighthouse total blocking time, median', tbt, null, (v) => `${Math.round(v)} ms`,
          '<= 150 ms', tbt <= 150),
    ],
    notes: [
      `lighthouse: ${runs[0].version}, mobile preset (simulated: 4x CPU slowdown, slow 4G), ` +
      `performance only, on tools/web/serve.mjs; runs: ${each.join('; ')}; the plain page has ` +
      `no floor here (a WebGL-only page has no contentful paint for Lighthouse)`,
    ],
  };
}
