// 3. Time from navigation to the title screen drawn, cold (a fresh context each: empty cache, no
// service worker), the game and the plain title page taking turns.
import {noteReady, phoneContext, waitReady} from '../phone.mjs';
import {median, ms, row} from '../table.mjs';

async function coldLoad(browser, url) {
  const context = await phoneContext(browser);
  try {
    const page = await context.newPage();
    await page.addInitScript(noteReady);
    await page.goto(url);
    await waitReady(page);
    return await page.evaluate(() => {
      // When the first image was asked for: what comes before it is the page's own start.
      const images =
          performance.getEntriesByType('resource')
              .filter((e) => /\/assets\/.*\.(webp|png|jpg)$/.test(new URL(e.name).pathname));
      return {ready: window.__readyAt, firstImage: Math.min(...images.map((e) => e.startTime))};
    });
  } finally {
    await context.close();
  }
}

export async function startup({browser, gameServer, plainServer, titleAddress, runs}) {
  // One of each first, untimed: the browser's own first-use costs (shader compiler, fonts).
  await coldLoad(browser, gameServer.url);
  await coldLoad(browser, plainServer.url + titleAddress);
  const game = [], plain = [];
  for (let i = 0; i < runs; ++i) {
    game.push(await coldLoad(browser, gameServer.url));
    plain.push(await coldLoad(browser, plainServer.url + titleAddress));
  }
  const g = median(game.map((r) => r.ready)), p = median(plain.map((r) => r.ready));
  const range = (runs) => `${Math.round(Math.min(...runs.map((r) => r.ready)))}-` +
      `${Math.round(Math.max(...runs.map((r) => r.ready)))} ms`;
  const firstImage = (runs) => `${Math.round(median(runs.map((r) => r.firstImage)))} ms`;
  return {
    rows: [row('3. navigation to title screen, median', g, p, ms, '<= 1.5 x plain', g <= 1.5 * p)],
    notes:
        [`start-up: ${runs} cold loads a side, taking turns, time of data-ready after ` +
         `navigation start; game ${range(game)}, plain ${range(plain)}; the first image ` +
         `asked for at ${firstImage(game)} (game) and ${firstImage(plain)} (plain), medians`],
  };
}
