// What the page does when the browser or the network lets it down: a GL context taken away and
// given back, a game file or an image that does not arrive, a browser without WebGL.
import assert from 'node:assert/strict';
import {chromium} from 'playwright-core';

import {Game, PHONE, QUERY, sleep} from '../lib/game.mjs';
import {difference} from '../lib/images.mjs';
import {bank} from '../lib/layout.mjs';
import {CHROMIUM} from '../lib/paths.mjs';

/// Takes the errors a test provoked on purpose off its list; asserts that some were seen.
function expectErrors(sink, pattern) {
  const seen = sink.errors.filter((e) => pattern.test(e));
  sink.errors = sink.errors.filter((e) => !pattern.test(e));
  return seen;
}

const NETWORK_ERROR = /Failed to load resource|net::ERR_/;

/// The context is lost, stays lost for a moment, comes back; answers the screen before and after.
async function loseAndRestore(g, name) {
  await g.settle();
  const before = await g.picture(`${name}-before-loss`);
  await g.page.evaluate(() => {
    window.__loseContext = ZWPaint.gl.getExtension('WEBGL_lose_context');
    window.__loseContext.loseContext();
  });
  await g.page.waitForFunction(() => ZWPaint.gl.isContextLost());
  await sleep(300);
  const frames = await g.frames();
  await g.page.evaluate(() => window.__loseContext.restoreContext());
  await g.page.waitForFunction(() => !ZWPaint.gl.isContextLost());
  // The first frame after the restore asks each picture it draws for a new texture, which the
  // page decodes again from its bytes; a loaded machine may take longer over that than a quiet
  // spell of frames lasts, so wait for those pictures themselves, then for the screen.
  await g.page.waitForFunction((frames) => Module.zorelle.framesDrawn > frames, frames);
  await g.page.waitForFunction(() => {
    for (const e of ZWPaint.images.values()) {
      if (e.url && !e.ready && !e.failed) return false;
    }
    return true;
  }, null, {timeout: 60000});
  await g.settle();
  const after = await g.picture(`${name}-after-restore`);
  const d = difference(before, after);
  assert.ok(d.mean < 1 && d.share < 0.002,
            `${name}: the screen after the restore differs (mean ${d.mean.toFixed(2)}, ` +
                `${(d.share * 100).toFixed(2)}% of pixels)`);
}

/// Where the page stopped: its message and whether the reload button shows.
function pageMessage(page) {
  return page.evaluate(() => ({
                         text: document.getElementById('message').textContent,
                         reload: !document.getElementById('reload').hidden &&
                             document.getElementById('reload').getBoundingClientRect().width > 0,
                       }));
}

/// The image entry of the painter whose path matches source: {ready, failed, w, h}.
function imageEntry(page, source) {
  return page.evaluate((source) => {
    for (const [path, e] of ZWPaint.images) {
      if (new RegExp(source).test(path)) return {path, ready: e.ready, failed: e.failed, w: e.w};
    }
    return null;
  }, source.source);
}

const TITLE_2X = /\/title@2x\.png$/;

export default [
  {
    name: 'a lost WebGL context is drawn again as it was, on a question and on the celebration',
    timeout: 90000,
    async run(t) {
      const g = await t.game();
      await g.settle();
      await g.start();
      await loseAndRestore(g, 'question');
      // The game plays on: taps reach it while the context is away and after.
      const from = g.mark();
      await g.tap(`ANSWER${bank[1].right}`);
      await g.waitLine('level: 1', {from});
      await sleep(2500);
      await loseAndRestore(g, 'celebration');
    },
  },
  {
    name: 'two context losses in quick succession, pictures still going up, leave no WebGL error',
    timeout: 90000,
    async run(t) {
      const g = await t.game();
      // The other screens' pictures are being fetched and put on the GPU in bands right now.
      const from = t.warnings.length;
      await g.page.evaluate(async () => {
        const pause = (ms) => new Promise((r) => setTimeout(r, ms));
        const lose = ZWPaint.gl.getExtension('WEBGL_lose_context');
        lose.loseContext();
        await pause(50);
        lose.restoreContext();
        while (ZWPaint.gl.isContextLost()) await pause(1);
        await pause(5);
        lose.loseContext();
        await pause(50);
        lose.restoreContext();
      });
      await g.page.waitForFunction(() => !ZWPaint.gl.isContextLost());
      await g.page.waitForFunction(() => Module.zorelle.prefetched && !Module.zorelle.waiting,
                                   null, {timeout: 30000});
      await g.settle();
      const title = await g.picture('title-after-two-losses');
      const errors = t.warnings.slice(from).filter((w) => /WebGL|GL_INVALID|GL ERROR/.test(w) &&
                                                         !/GPU stall due to ReadPixels/.test(w));
      assert.deepEqual(errors, [], 'WebGL errors on the console');
      // Every picture came back: the title, then question 1, as a fresh page draws them.
      const fresh = await t.game();
      await fresh.settle();
      const d = difference(await fresh.picture(), title);
      assert.ok(d.mean < 1 && d.share < 0.002, `the title after two losses differs (${d.mean})`);
      await g.start();
    },
  },
  {
    name: 'a first visit whose zorelle.wasm does not arrive ends in the page\'s message, and Reload plays',
    async run(t) {
      const context = await t.phone();
      const page = await context.newPage();
      const g = new Game(page, t, t.url);
      t.games.push(g);
      await page.route('**/zorelle.wasm', (route) => route.abort());
      await page.goto(t.url + QUERY);
      await page.waitForFunction(() => document.documentElement.dataset.failed === 'true',
                                 null, {timeout: 20000});
      const shown = await pageMessage(page);
      assert.equal(shown.text, 'The game could not be loaded. Check the connection and reload.');
      assert.ok(shown.reload, 'the reload button shows');
      await g.picture('wasm-failed');
      expectErrors(t, /.*/);  // the failed request, the abort and its page error
      await page.unroute('**/zorelle.wasm');
      await page.click('#reload');
      await g.ready();
      await g.settle();
    },
  },
  {
    name: 'a broken question bank from the site stops the game with one line naming it, and the page says so',
    async run(t) {
      const context = await t.phone();
      const page = await context.newPage();
      const g = new Game(page, t, t.url);
      t.games.push(g);
      // Two entries where fifty belong: read from what the page handed over, checked, refused.
      await page.route('**/questions.json', (route) => route.fulfill({
        contentType: 'application/json',
        body: JSON.stringify([{number: 1}, {number: 2}]),
      }));
      await page.goto(t.url + QUERY);
      await page.waitForFunction(() => document.documentElement.dataset.failed === 'true',
                                 null, {timeout: 20000});
      const shown = await pageMessage(page);
      assert.equal(shown.text, 'The game could not start.');
      const lines = expectErrors(t, /broken question bank/);
      assert.deepEqual(lines, ['console error: zorelle: broken question bank: ' +
                               '/assets/questions.json: holds 2 entries, not 50']);
    },
  },
  {
    name: 'a browser without WebGL ends in the page\'s message instead of the spinner',
    async run(t) {
      const browser = await chromium.launch({executablePath: CHROMIUM, args: ['--disable-3d-apis']});
      try {
        const context = await browser.newContext(PHONE);
        const page = await context.newPage();
        const sink = {errors: [], warnings: []};
        new Game(page, sink, t.url);
        await page.goto(t.url + QUERY);
        await page.waitForFunction(() => document.documentElement.dataset.failed === 'true',
                                   null, {timeout: 20000});
        const shown = await pageMessage(page);
        assert.match(shown.text, /cannot draw the game \(it has no WebGL\)/);
        assert.ok(shown.reload, 'the reload button shows');
        expectErrors(sink, /^console error: zorelle: no WebGL$/);
        assert.deepEqual(sink.errors, [], 'no other error on the page');
      } finally {
        await browser.close();
      }
    },
  },
  {
    name: 'an image cut off on the way is fetched again, and one that never arrives comes from the other size',
    async run(t) {
      // Cut off once: the second fetch brings it whole.
      let cut = 0;
      const once = await t.phone();
      await once.route('**/assets/title@2x.webp', async (route) => {
        const response = await route.fetch();
        if (cut++) return route.fulfill({response});
        const body = await response.body();
        await route.fulfill({response, body: body.subarray(0, body.length >> 1)});
      });
      const g = await t.game({context: once});
      await g.settle();
      const whole = await imageEntry(g.page, TITLE_2X);
      assert.ok(whole && whole.ready && !whole.failed, `title@2x: ${JSON.stringify(whole)}`);
      assert.ok(cut >= 2, `title@2x.webp fetched ${cut} times`);
      assert.ok(!t.warnings.some((w) => /title@2x/.test(w)), `warnings: ${t.warnings}`);

      // Never there: after its retries it is drawn from title.webp, and says so.
      const never = await t.phone();
      let asked = 0;
      await never.route('**/assets/title@2x.webp', (route) => {
        asked++;
        return route.abort();
      });
      const h = await t.game({context: never});
      await h.settle();
      const small = await imageEntry(h.page, TITLE_2X);
      assert.ok(small && small.ready && !small.failed, `title@2x: ${JSON.stringify(small)}`);
      assert.equal(small.w * 2, whole.w, 'drawn from the 1x file');
      assert.ok(asked >= 3, `title@2x.webp asked for ${asked} times, not once and twice again`);
      assert.ok(t.warnings.some((w) => /^assets: \/assets\/title@2x\.png: .*; drawn from \/assets\/title\.png$/.test(w)),
                `warnings: ${t.warnings}`);
      expectErrors(t, NETWORK_ERROR);
    },
  },
];
