// 6. The page's memory after round R against after round 1, in a browser of its own. A round is
// the game's fifty questions answered right at the page's own speed (the celebration's next
// button takes 2 s to slide in, the next question fades in over 0.5 s), then "No" on the final
// dialog, which starts the next round; about 135 s a round.
import os from 'node:os';
import path from 'node:path';

import {answerRight, board, levelLines, next} from '../game.mjs';
import {launch, phoneContext, sleep, waitReady} from '../phone.mjs';
import {browserProcesses} from '../procs.mjs';
import {mib, row} from '../table.mjs';

// Names this run's browser among the machine's processes: with the run's own process id, so that
// two runs at once each measure their own.
const marker = `--zorelle-bench-memory-${process.pid}`;

async function sample(page, cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const metrics = (await cdp.send('Performance.getMetrics')).metrics;
  const jsHeap = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const wasm = await page.evaluate(() => Module.HEAP8.length);
  const procs = browserProcesses(marker);
  const of = (type) => procs.filter((p) => p.type === type).map((p) => p.rss);
  // Besides the game's page the browser keeps a spare renderer, smaller: the largest is the page.
  return {
    heapUsed: heap.usedSize,
    jsHeap,
    wasm,
    renderer: Math.max(0, ...of('renderer')),
    gpu: Math.max(0, ...of('gpu-process')),
    all: procs.reduce((s, p) => s + p.rss, 0),
    processes: procs.length
  };
}

// How often each picture was scaled to each pixel size over the rounds (the copies the painter
// makes of pictures drawn smaller than their pixels), or null if this build keeps no count.
function scalings(page) {
  return page.evaluate(() => {
    if (typeof ZWSized === 'undefined' || !ZWSized.scalings) return null;
    const counts = [...ZWSized.scalings.values()];
    return {
      most: Math.max(0, ...counts),
      sizes: counts.length,
      twice: [...ZWSized.scalings].filter(([, n]) => n > 1).map(([k]) => k),
      kept: ZWSized.copies.size,
      pixels: ZWSized.pixels,
      bound: ZWSized.SCREENS * ZW.page().canvas.width * ZW.page().canvas.height,
    };
  });
}

export async function memory({repo, gameServer, rounds, progress}) {
  const browser = await launch([marker]);
  try {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    const levels = levelLines(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(gameServer.url);
    await waitReady(page);
    const b = await board(page, repo);
    await b.tap(b.points.START);
    await sleep(1000);
    const after = [];
    let stopped = '';
    play: for (let r = 1; r <= rounds; ++r) {
      for (let q = 1; q <= 50; ++q) {
        try {
          await answerRight(page, b, q, levels);
        } catch (e) {
          // What the page showed instead, to look at; the rounds played so far still count.
          const picture = path.join(os.tmpdir(), 'zorelle-bench-memory-failure.png');
          await page.screenshot({path: picture}).catch(() => {});
          stopped = `round ${r}, ${e.message} (the screen: ${picture})`;
          if (after.length < 2) throw new Error(stopped);
          break play;
        }
        await next(page, b, q);
      }
      await sleep(1000);
      after.push(await sample(page, cdp));
      progress(`round ${r} of ${rounds}: ${mib(after[r - 1].renderer)} renderer`);
    }
    if (stopped) rounds = after.length;
    const scaled = await scalings(page);
    const first = after[0], last = after[rounds - 1];
    const line = (name, key) =>
        row(`6. ${name}, round ${rounds} / round 1`, last[key], first[key], mib, '<= 1.05',
            last[key] <= 1.05 * first[key], 3);
    return {
      rows: [
        line('JS heap used', 'heapUsed'),
        line('wasm memory', 'wasm'),
        line('page\'s renderer RSS', 'renderer'),
        line('GPU process RSS', 'gpu'),
        ...(scaled ? [row(`6. scalings per picture and size, most`, scaled.most, 1, String,
                          '<= 1 per size', scaled.most <= 1)] : []),
      ],
      notes:
          [`memory: ${rounds} rounds of 50 right answers (${rounds * 50} questions) in one page ` +
           `at the page's own speed, sampled after garbage collection at the end of rounds ` +
           `1..${rounds}: renderer RSS ` + after.map((a) => mib(a.renderer)).join(', ') +
           '; JS heap ' + after.map((a) => mib(a.heapUsed)).join(', ') +
           `; the browser's ${last.processes} processes ${mib(last.all)} in all` +
           (stopped ? `; stopped after round ${rounds}: ${stopped}` : ''),
       scaled ? `scalings: ${scaled.sizes} pictures and sizes scaled over the ${rounds} rounds` +
               (scaled.twice.length ? ` (more than once: ${scaled.twice.join(', ')})` : '') +
               `; ${scaled.kept} copies kept at the end, ${(scaled.pixels / 1e6).toFixed(1)} of ` +
               `the ${(scaled.bound / 1e6).toFixed(1)} million pixels they may hold` :
               'scalings: this build counts none (no ZWSized)'],
    };
  } finally {
    await browser.close();
  }
}
