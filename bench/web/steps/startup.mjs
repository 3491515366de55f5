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
    return await page.evaluate(() => window.__readyAt);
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
  const g = median(game), p = median(plain);
  return {
    rows: [row('3. navigation to title screen, median', g, p, ms, '<= 1.5 x plain', g <= 1.5 * p)],
    notes: [`start-up: ${runs} cold loads a side, taking turns; game ` +
            `${Math.round(Math.min(...game))}-${Math.round(Math.max(...game))} ms, plain ` +
            `${Math.round(Math.min(...plain))}-${Math.round(Math.max(...plain))} ms; time of ` +
            'data-ready after navigation start'],
  };
}
