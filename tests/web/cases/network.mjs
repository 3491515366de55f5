// A phone's network: requests that never answer and files that fail for a while and then come
// back. The page is opened with a short deadline (?deadline=MS) so that a request held without
// an answer is given up on in a moment, as it would be after 15 s on a phone.
import assert from 'node:assert/strict';

import {Game, QUERY, sleep} from '../lib/game.mjs';

// Long enough that no request a loaded machine answers is given up on, short enough to wait for.
const DEADLINE = 1000;
const SLOW = `${QUERY}&deadline=${DEADLINE}`;
const FAILED_TO_LOAD = 'The game could not be loaded. Check the connection and reload.';

/// Never answers a request matching pattern, until the returned release() lets the later ones
/// (and the ones still held) through. held counts the requests.
async function unanswered(context, pattern) {
  const state = {held: 0, open: false};
  let release;
  const released = new Promise((r) => (release = r));
  await context.route(pattern, async (route) => {
    state.held++;
    if (state.open) return route.continue();
    await released;
    // The page gave up on it long ago: its answer may find no request to go to.
    await route.continue().catch(() => {});
  });
  state.release = () => {
    state.open = true;
    release();
  };
  return state;
}

/// Refuses every request matching pattern (a network error) until release().
async function refused(context, pattern) {
  const state = {asked: 0, open: false};
  await context.route(pattern, (route) => {
    state.asked++;
    return state.open ? route.continue() : route.abort();
  });
  state.release = () => (state.open = true);
  return state;
}

/// A game page not yet opened, its lines and errors going to the test.
async function page(t, context) {
  const g = new Game(await context.newPage(), t, t.url);
  t.games.push(g);
  return g;
}

/// Takes the console errors and network failures a test provoked off its list; page errors
/// (an uncaught exception or rejection) always stay.
function dropExpected(t, pattern) {
  t.errors = t.errors.filter((e) => e.startsWith('page error') || !pattern.test(e));
}

const NETWORK = /Failed to load resource|net::ERR_/;
const loadingShown = (g) =>
    g.page.evaluate(() => getComputedStyle(document.getElementById('loading')).display !== 'none');
const warned = (t, re) => t.warnings.filter((w) => re.test(w));

/// Files without which there is no game: each held without an answer.
const VITAL = [
  ['the code', /\/zorelle\.wasm$/],
  ['the page\'s list of files', /\/assets\/files\.json$/],
  ['the question bank', /\/assets\/questions\.json$/],
  ['the code\'s script', /\/zorelle\.js$/],
];

/// Files the game plays on without: held without an answer, START tapped meanwhile.
const SPARE = [
  {
    what: 'question 1\'s portrait',
    pattern: /\/assets\/quillo1(@2x)?\.webp$/,
    line: new RegExp(`^assets: /assets/quillo1@2x\\.jpg: nothing came for ${DEADLINE / 1000} s; ` +
                     'drawn as a placeholder$'),
  },
  {
    what: 'question 1\'s font',
    pattern: /\/assets\/fonts\/PatrickHand-Regular\.woff$/,
    line: new RegExp(`^assets: /assets/fonts/PatrickHand-Regular\\.woff: nothing came for ` +
                     `${DEADLINE / 1000} s; drawn in the browser's sans-serif font$`),
  },
];

export default [
  {
    name: 'a file the game cannot start without that never answers ends in the message with Reload',
    timeout: 120000,
    async run(t) {
      for (const [what, pattern] of VITAL) {
        const context = await t.phone();
        const hold = await unanswered(context, pattern);
        const g = await page(t, context);
        await g.page.goto(t.url + SLOW);
        await g.page.waitForFunction(() => document.documentElement.dataset.failed === 'true',
                                     null, {timeout: 20000});
        const shown = await g.page.evaluate(() => ({
          text: document.getElementById('message').textContent,
          reload: !document.getElementById('reload').hidden,
        }));
        assert.deepEqual(shown, {text: FAILED_TO_LOAD, reload: true}, `${what} held`);
        // The browser tells this process of each request on its own way: on a busy machine the
        // last one may reach the route a moment after the page has given up on it.
        for (const end = Date.now() + 5000; hold.held < 3 && Date.now() < end;) await sleep(50);
        assert.equal(hold.held, 3, `${what}: asked for once and twice again`);
        if (what === 'the code') {
          hold.release();
          await g.page.click('#reload');
          await g.ready();
          await g.playable();
          await g.start();
        }
        await t.close(context);
      }
      dropExpected(t, /^console error: (zorelle: |Failed to load resource)/);
    },
  },
  ...SPARE.map(({what, pattern, line}) => ({
    name: `${what} never answering is given up on, and a START held for it goes through`,
    async run(t) {
      const context = await t.phone();
      const hold = await unanswered(context, pattern);
      const g = await page(t, context);
      await g.open(SLOW, 'frame');
      const m = g.mark();
      await g.tap('START');
      await g.expectLines(m, ['trace: sound click', 'trace: scene ques1 fade 200'],
                          {timeout: 20000});
      await g.settle();
      assert.ok(hold.held >= 3, `${what} asked for ${hold.held} times`);
      assert.equal(warned(t, line).length, 1, `warnings: ${t.warnings.join(' | ')}`);
      assert.equal(await loadingShown(g), false, 'loading state once question 1 is up');
      await g.picture(`given-up-${what.replace(/\W+/g, '-')}`);
      // Still playable: the right answer celebrates.
      await g.press('SKIP', [
        'trace: sound click', 'trace: store skips skips 4', 'trace: scene next none', 'level: 1'
      ]);
      dropExpected(t, NETWORK);
    },
  })),
  {
    name: 'a font refused for a while is fetched again when a new text needs it, and drawn in',
    timeout: 90000,
    async run(t) {
      const context = await t.phone();
      const font = await refused(context, /\/assets\/fonts\/PatrickHand-Regular\.woff$/);
      const g = await page(t, context);
      await g.open(SLOW);
      await g.start();
      const face = () => g.page.evaluate(() => {
        const f = Module.zorelle.faces['zorelle-PatrickHand-Regular'];
        return {ready: f.ready, givenUp: f.givenUp,
                inPage: [...document.fonts].some((d) => d.family === 'zorelle-PatrickHand-Regular' &&
                                                        d.status === 'loaded')};
      });
      assert.deepEqual(await face(), {ready: false, givenUp: true, inPage: false});
      assert.ok(font.asked >= 3, `asked for ${font.asked} times`);
      assert.equal(warned(t, /PatrickHand.*drawn in the browser's sans-serif font$/).length, 1);
      await g.settle();
      const asked = font.asked;
      font.release();
      // Question 1's texts are drawn already; question 2's are new and ask for the font again.
      await g.press('SKIP', [
        'trace: sound click', 'trace: store skips skips 4', 'trace: scene next none', 'level: 1'
      ]);
      // Question 2 opens once the font has come (or been given up on again).
      await g.next(2, {timeout: 20000});
      await g.page.waitForFunction(
          () => Module.zorelle.faces['zorelle-PatrickHand-Regular'].ready, null, {timeout: 10000});
      assert.deepEqual(await face(), {ready: true, givenUp: true, inPage: true});
      assert.ok(font.asked > asked, 'asked for again');
      await g.settle();
      // The font is used from the next drawn text on, the whole screen drawn again in it.
      const texts = await g.page.evaluate(() => [...ZWPaint.texts].filter(
          ([k, e]) => e.used === ZWPaint.frame && ZWText.family(ZW.strings[Number(k.split('|')[0])]) ===
              'zorelle-PatrickHand-Regular').map(([k]) => k));
      assert.ok(texts.length > 0 && texts.every((k) => !k.endsWith('|')),
                `texts of the last frame in the browser's font: ${texts.filter((k) => k.endsWith('|'))}`);
      dropExpected(t, NETWORK);
    },
  },
  {
    name: 'a picture refused for a while is fetched again once the browser is back online',
    async run(t) {
      const context = await t.phone();
      const picture = await refused(context, /\/assets\/quillo2(@2x)?\.webp$/);
      const g = await page(t, context);
      await g.open(SLOW);
      // Fetched ahead after the title's first frame, and given up on.
      const line = /^assets: \/assets\/quillo2@2x\.jpg: .*; drawn as a placeholder$/;
      for (let i = 0; i < 100 && !warned(t, line).length; i++) await sleep(100);
      assert.equal(warned(t, line).length, 1, `warnings: ${t.warnings.join(' | ')}`);
      const asked = picture.asked;
      picture.release();
      await context.setOffline(true);
      await context.setOffline(false);
      await g.page.waitForFunction(() => {
        for (const [path, e] of ZWPaint.images) {
          if (/quillo2@2x/.test(path)) return e.ready && !e.failed;
        }
        return false;
      }, null, {timeout: 10000});
      assert.ok(picture.asked > asked, 'asked for again');
      // And drawn on question 2.
      await g.start();
      await g.press('SKIP', [
        'trace: sound click', 'trace: store skips skips 4', 'trace: scene next none', 'level: 1'
      ]);
      await g.next(2);
      await g.settle();
      assert.equal(await g.page.evaluate(() => Module.zorelle.waiting), false, 'frame complete');
      dropExpected(t, NETWORK);
    },
  },
];
