// 2. Bytes sent to the browser on a first visit: until the title screen is drawn, and until the
// network has been quiet for two seconds after it (the rest of the images the game fetches
// ahead, and whatever the service worker caches for offline play). Counted by a relay in front
// of the server: HTTP headers and bodies as sent, gzip where the server compresses.
import {noteReady, phoneContext, sleep, waitReady} from '../phone.mjs';
import {startCountingRelay} from '../server.mjs';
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

// An init script listing the paths the page fetches once the title is on the screen
// (window.__afterReady; noteReady's __titleAt).
const noteFetchesAfterReady = () => {
  window.__afterReady = [];
  const fetch = window.fetch;
  window.fetch = function(what) {
    if (window.__titleAt !== undefined) {
      window.__afterReady.push(new URL(what.url || String(what), location.href).pathname);
    }
    return fetch.apply(this, arguments);
  };
};

async function firstVisit(browser, serverUrl, address, waitForWorker) {
  const relay = await startCountingRelay(serverUrl);
  const context = await phoneContext(browser);
  try {
    const page = await context.newPage();
    await page.addInitScript(noteReady);
    await page.addInitScript(noteFetchesAfterReady);
    const said = [];
    page.on('console', (m) => said.push(m.text()));
    await page.goto(relay.url + address);
    await waitReady(page);
    // What had reached the browser when the title screen was drawn, less the answers to what
    // the page asked for in the same moment, after it (the images the game fetches ahead, its
    // service worker): their first bytes may beat the page's note of the time by a hair.
    const [readyWall, after] = await page.evaluate(() => [window.__titleWall, window.__afterReady]);
    const except = new Set([...after, new URL('sw.js', page.url()).pathname]);
    const toTitle = relay.down(readyWall, except), titlePaths = relay.byPath(readyWall, except);
    const worker = waitForWorker ? await workerActive(page, said) : 'none';
    const deadline = Date.now() + 30000;
    while (relay.quietFor() < quietMs && Date.now() < deadline) await sleep(100);
    return {toTitle, whole: relay.down(), titlePaths, paths: relay.byPath(), worker};
  } finally {
    await context.close();
    await relay.close();
  }
}

// The biggest parts of a count: "name 12.3 KB", two fetches marked "x2".
function biggest(paths, n) {
  return Object.entries(paths)
      .sort((a, b) => b[1].bytes - a[1].bytes)
      .slice(0, n)
      .map(
          ([p, e]) => `${p.replace(/^\/(assets\/)?/, '') || 'index'} ${kb(e.bytes)}` +
              (e.requests > 1 ? ` x${e.requests}` : ''))
      .join(', ');
}

function summary(paths) {
  const all = Object.values(paths);
  return `${all.reduce((s, e) => s + e.requests, 0)} requests for ${all.length} paths`;
}

export async function transfer({browser, gameServer, plainServer, titleAddress}) {
  const game = await firstVisit(browser, gameServer.url, '', true);
  const plain = await firstVisit(browser, plainServer.url, titleAddress, false);
  return {
    rows: [
      row('2. bytes until the title screen', game.toTitle, plain.toTitle, kb, '< 600 KB',
          game.toTitle < 600 * 1024),
      row('2. the same against the title images', game.toTitle, plain.toTitle, kb,
          '<= 1.5 x plain', game.toTitle <= 1.5 * plain.toTitle),
      row('2. bytes for the whole game', game.whole, plain.whole, kb, '< 3 MB',
          game.whole < 3 * 1024 * 1024),
    ],
    notes: [
      `bytes: one cold visit each, counted on the server side (headers and bodies as ` +
          `sent); "whole" is everything until the network was quiet for ${quietMs / 1000} s ` +
          `after the title screen, service worker ${game.worker}; floor: the plain title page`,
      `bytes until the title screen: ${summary(game.titlePaths)}; most: ` +
          biggest(game.titlePaths, 8),
      `bytes for the whole game: ${summary(game.paths)}; most: ${biggest(game.paths, 8)}`
    ],
  };
}
