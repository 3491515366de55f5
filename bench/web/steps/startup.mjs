// 3. Time from navigation to the title screen on the screen, cold (a fresh context each: empty cache, no
// service worker), the game and the plain title page taking turns: at full speed, and on a slow
// phone line (1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips, CDP's network throttling).
import {noteReady, phoneContext, waitReady} from '../phone.mjs';
import {median, ms, row} from '../table.mjs';

/// The slow line, as CDP Network.emulateNetworkConditions takes it (bytes per second).
export const SLOW_LINE = {
  offline: false,
  latency: 150,
  downloadThroughput: 1.6e6 / 8,
  uploadThroughput: 750e3 / 8,
};

async function coldLoad(browser, url, line) {
  const context = await phoneContext(browser);
  try {
    const page = await context.newPage();
    await page.addInitScript(noteReady);
    if (line) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', line);
    }
    await page.goto(url);
    await waitReady(page, 60000);
    return await page.evaluate(() => {
      // When the first image was asked for: what comes before it is the page's own start.
      const images =
          performance.getEntriesByType('resource')
              .filter((e) => /\/assets\/.*\.(webp|png|jpg)$/.test(new URL(e.name).pathname));
      const wasm = performance.getEntriesByType('resource')
                       .find((e) => /\/zorelle\.wasm$/.test(new URL(e.name).pathname));
      return {
        ready: window.__titleAt,
        running: window.__readyAt,
        by: document.documentElement.dataset.title || 'plain',
        firstImage: Math.min(...images.map((e) => e.startTime)),
        code: wasm ? wasm.startTime : null,
      };
    });
  } finally {
    await context.close();
  }
}

// RUNS cold loads a side, taking turns, after one untimed load of each (the browser's own
// first-use costs: shader compiler, fonts).
async function turns(env, runs, line) {
  const {browser, gameServer, plainServer, titleAddress} = env;
  await coldLoad(browser, gameServer.url, line);
  await coldLoad(browser, plainServer.url + titleAddress, line);
  const game = [], plain = [];
  for (let i = 0; i < runs; ++i) {
    game.push(await coldLoad(browser, gameServer.url, line));
    plain.push(await coldLoad(browser, plainServer.url + titleAddress, line));
  }
  return {game, plain, g: median(game.map((r) => r.ready)), p: median(plain.map((r) => r.ready))};
}

const range = (runs) => `${Math.round(Math.min(...runs.map((r) => r.ready)))}-` +
    `${Math.round(Math.max(...runs.map((r) => r.ready)))} ms`;
const firstImage = (runs) => `${Math.round(median(runs.map((r) => r.firstImage)))} ms`;
const medianOf = (runs, key) => `${Math.round(median(runs.map((r) => r[key])))} ms`;
// Who painted the title first in each load: "poster 9" (the page) or "game 9" (the game).
const painters = (runs) => Object.entries(runs.reduce((n, r) => ({...n, [r.by]: (n[r.by] || 0) + 1}), {}))
                               .map(([by, n]) => `${by} ${n}`).join(', ');
const running = (side) => `the game running (its first frame) at ${medianOf(side.game, 'running')}, ` +
    `its code asked for at ${medianOf(side.game, 'code')}, title painted by ${painters(side.game)}`;

export async function startup(env) {
  const fast = await turns(env, env.runs, null);
  const slowRuns = Math.max(3, Math.ceil(env.runs / 3));
  const slow = await turns(env, slowRuns, SLOW_LINE);
  return {
    rows: [
      row('3. navigation to title screen, median', fast.g, fast.p, ms, '<= 1.10 x plain',
          fast.g <= 1.1 * fast.p),
      row('3. the same at 1.6 Mbit/s, 150 ms RTT', slow.g, slow.p, ms, '<= 1.15 x plain',
          slow.g <= 1.15 * slow.p),
    ],
    notes: [
      `start-up: ${env.runs} cold loads a side, taking turns, time after navigation start of ` +
          `the title on the screen (the game's data-title, painted by the page before the code ` +
          `runs, or by the game; the plain page's data-ready); game ${range(fast.game)}, ` +
          `plain ${range(fast.plain)}; the first image asked for at ${firstImage(fast.game)} ` +
          `(game) and ${firstImage(fast.plain)} (plain); ${running(fast)}; medians`,
      `slow line: ${slowRuns} cold loads a side the same way under CDP ` +
          `Network.emulateNetworkConditions (1.6 Mbit/s down, 750 kbit/s up, 150 ms latency); ` +
          `game ${range(slow.game)}, plain ${range(slow.plain)}; first image asked for at ` +
          `${firstImage(slow.game)} (game) and ${firstImage(slow.plain)} (plain); ` +
          `${running(slow)}`,
    ],
  };
}
