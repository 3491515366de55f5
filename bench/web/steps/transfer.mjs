// 2. Bytes sent to the browser on a first visit: until the title screen is drawn, and until the
// network has been quiet for two seconds after it (the rest of the images the game fetches
// ahead, and whatever the service worker caches for offline play). Counted by a relay in front
// of the server: HTTP headers and bodies as sent, gzip where the server compresses.
import {startCountingRelay} from '../server.mjs';
import {noteReady, phoneContext, sleep, waitReady} from '../phone.mjs';
import {kb, row} from '../table.mjs';

const quietMs = 2000;

// The page registers its worker after the first frame: wait until one is active, or the page
// says it cannot have one.
async function workerActive(page, said) {
  const deadline = Date.now() + 20000;
  while (Date.now() < deadline) {
    if (said.some((t) => /no offline play/.test(t))) return 'not registered';
    const state = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return reg && reg.active ? reg.active.state : null;
    });
    if (state === 'activated') return 'active';
    await sleep(100);
  }
  return 'not active after 20 s';
}

async function firstVisit(browser, serverUrl, address, waitForWorker) {
  const relay = await startCountingRelay(serverUrl);
  const context = await phoneContext(browser);
  try {
    const page = await context.newPage();
    await page.addInitScript(noteReady);
    const said = [];
    page.on('console', (m) => said.push(m.text()));
    await page.goto(relay.url + address);
    await waitReady(page);
    // What had reached the browser when the title screen was drawn (the images the game fetches
    // ahead are asked for only after that frame).
    const toTitle = relay.down(await page.evaluate(() => window.__readyWall));
    const worker = waitForWorker ? await workerActive(page, said) : 'none';
    const deadline = Date.now() + 30000;
    while (relay.quietFor() < quietMs && Date.now() < deadline) await sleep(100);
    return {toTitle, whole: relay.down(), up: relay.up(), worker};
  } finally {
    await context.close();
    await relay.close();
  }
}

export async function transfer({browser, gameServer, plainServer, titleAddress}) {
  const game = await firstVisit(browser, gameServer.url, '', true);
  const plain = await firstVisit(browser, plainServer.url, titleAddress, false);
  return {
    rows: [
      row('2. bytes until the title screen', game.toTitle, plain.toTitle, kb, '< 600 KB',
          game.toTitle < 600 * 1024),
      row('2. bytes for the whole game', game.whole, plain.whole, kb, '< 3 MB',
          game.whole < 3 * 1024 * 1024),
    ],
    notes: [`bytes: one cold visit each, counted on the server side (headers and bodies as ` +
            `sent); "whole" is everything until the network was quiet for ${quietMs / 1000} s ` +
            `after the title screen, service worker ${game.worker}; floor: the plain title page`],
  };
}
