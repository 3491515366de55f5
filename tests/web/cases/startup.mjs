// Start-up on a slow line: the page paints the title before the game's code has arrived, and
// the game's first frame takes its place with the same picture; a START that comes before the
// code or question 1's files waits for them on the loading state, and the click sounds from the
// very first tap.
import assert from 'node:assert/strict';

import {PHONE, QUERY, sleep} from '../lib/game.mjs';
import {difference, encode} from '../lib/images.mjs';
import {OUTPUT} from '../lib/paths.mjs';

/// The game's code.
const CODE = /\/zorelle\.(wasm|js)$/;

/// Question 1's files (its pictures and its font), each at either scale.
const QUESTION_FILES = /\/assets\/(env1|quillo1|template|skips|removes|hints)(@2x)?\.\w+$|PatrickHand/;

/// Holds every request matching pattern in context until the returned release() is called.
async function holdBack(context, pattern) {
  let release;
  const released = new Promise((r) => (release = r));
  const held = [];
  await context.route(pattern, async (route) => {
    held.push(route.request().url());
    await released;
    await route.continue();
  });
  return {held, release};
}

const loadingShown = (g) =>
    g.page.evaluate(() => getComputedStyle(document.getElementById('loading')).display !== 'none');

/// Records every sound the page starts: its length and whether the context was running.
const noteSoundsStarted = () => {
  window.__soundsStarted = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function() {
    const s = this;
    // The context resumes a moment after the gesture: read its state once it has settled.
    setTimeout(() => window.__soundsStarted.push({
      seconds: s.buffer ? s.buffer.duration : 0,
      state: s.context.state,
    }), 100);
    return start.apply(this, arguments);
  };
};

/// Screens the title is compared on: the test phone, a small old phone, a landscape phone
/// whose content area is pillarboxed, a phone whose width in device pixels is not whole
/// (1081.5: the canvas is half a pixel wider than the screen shows); and the two phones in
/// French, whose title art has its own words (the pictures' "-fr" copies) from the first paint.
const SCREENS = [
  {name: '390x844', viewport: PHONE.viewport, deviceScaleFactor: 3},
  {name: '320x568', viewport: {width: 320, height: 568}, deviceScaleFactor: 2},
  {name: '844x390', viewport: {width: 844, height: 390}, deviceScaleFactor: 3},
  {name: '412x915', viewport: {width: 412, height: 915}, deviceScaleFactor: 2.625},
  {name: '390x844-fr', viewport: PHONE.viewport, deviceScaleFactor: 3, lang: 'fr'},
  {name: '320x568-fr', viewport: {width: 320, height: 568}, deviceScaleFactor: 2, lang: 'fr'},
];

/// The title's pictures with words on them that the page fetched, by name without the scale
/// ("title-fr"), once each whatever the scale.
const wordPicturesFetched = (g) => g.page.evaluate(() => performance.getEntriesByType('resource')
    .map((e) => /\/assets\/((title|start|next1)(-[a-z]+)?)(@2x)?\.\w+$/.exec(e.name))
    .filter(Boolean).map((m) => m[1]).sort());

/// Two ways to press START: a tap, and its key.
const PRESSES = [
  {name: 'tapped', press: (g) => g.tap('START')},
  {name: 'pressed by its key', press: (g) => g.page.keyboard.press('Enter')},
];

export default [
  ...SCREENS.map((screen) => ({
    name: `the page's own title at ${screen.name} is the game's first frame`,
    async run(t) {
      const context = await t.phone({viewport: screen.viewport,
                                     deviceScaleFactor: screen.deviceScaleFactor});
      const {release} = await holdBack(context, CODE);
      const query = screen.lang ? `${QUERY}&lang=${screen.lang}` : QUERY;
      const g = await t.game({context, query, until: 'title'});
      assert.equal(await g.title(), 'poster', 'who painted the title first');
      // The poster asks for the player's language's pictures, and only for them.
      const copy = screen.lang ? `-${screen.lang}` : '';
      assert.deepEqual(await wordPicturesFetched(g), [`start${copy}`, `title${copy}`],
                       'the title\'s pictures with words that the poster fetched');
      assert.equal(await g.page.evaluate(() => document.documentElement.dataset.ready), undefined,
                   'the game ran before its code was let through');
      const poster = await g.picture(`poster-${screen.name}`);
      release();
      await g.ready();
      await g.settle();
      const game = await g.picture(`first-frame-${screen.name}`);
      const d = difference(poster, game, 24);
      // The page smooths the pictures with its 2D canvas, the game with WebGL: a level or two
      // apart here and there, never a place or a picture apart.
      if (d.mean > 1 || d.share > 0.002) {
        await import('node:fs/promises').then((fs) => fs.mkdir(OUTPUT, {recursive: true}).then(
            () => fs.writeFile(`${OUTPUT}/poster-${screen.name}-difference.png`, encode(d.map))));
      }
      assert.ok(d.mean <= 1, `mean difference ${d.mean.toFixed(3)} of 255`);
      assert.ok(d.share <= 0.002, `${(d.share * 100).toFixed(3)} % of the pixels over 24 apart`);
      assert.equal(await g.page.evaluate(() => document.getElementById('poster').width), 0,
                   'the poster let its pixels go');
    },
  })),
  ...PRESSES.map(({name, press}) => ({
    name: `a START ${name} on the page's own title waits for the code, then goes through once`,
    async run(t) {
      const context = await t.phone();
      const {release} = await holdBack(context, CODE);
      const g = await t.game({context, until: 'title'});
      assert.equal(await loadingShown(g), false, 'loading state over the page\'s title');
      const m = g.mark();
      await press(g);
      await sleep(300);
      assert.equal(await loadingShown(g), true, 'loading state while the code is held');
      assert.deepEqual(g.since(m), [], 'lines before the code arrived');
      release();
      const started = await g.waitLine('trace: scene start none', {from: m, timeout: 15000});
      // The press goes through as the loading state lifts, once question 1's files are in, which
      // a busy machine takes its time over.
      await g.page.waitForFunction(
          () => document.getElementById('loading').classList.contains('done'), null,
          {timeout: 20000});
      await g.expectLines(started, ['trace: sound click', 'trace: scene ques1 fade 200']);
      await g.settle();
      const after = g.since(started);
      assert.equal(after.filter((l) => l.startsWith('trace: scene ')).length, 1, 'changes of screen');
      assert.equal(after.filter((l) => l === 'trace: sound click').length, 1, 'clicks');
      assert.equal(await loadingShown(g), false, 'loading state once question 1 is in');
      assert.equal(await g.page.evaluate(() => Module.zorelle.waiting), false, 'frame complete');
    },
  })),
  {
    name: 'the envelope, the bubble and START tapped on the page\'s own title each act once, in order',
    async run(t) {
      const context = await t.phone();
      const {release} = await holdBack(context, CODE);
      const g = await t.game({context, until: 'title'});
      // The composers leave the page: each link is noted instead of opened.
      await g.page.evaluate(() => {
        Module.zorelle.openUrl = (url) => console.log('opened ' + url.split('?')[0]);
      });
      const {width: W, height: H} = g.screen.area;
      const m = g.mark();
      for (const at of [[W - 85, H - 270], [W - 85, H - 130], 'START']) await g.tap(at);
      release();
      const lines = await g.waitLine('trace: scene ques1 fade 200', {from: m, timeout: 20000});
      const said = g.since(m).slice(0, lines - m).filter(
          (l) => /^trace: (mail|sms|open|scene ques)|^opened /.test(l));
      assert.deepEqual(said.map((l) => l.replace(/ (subject|body)=.*$|(\?&?)[a-z]+=.*$/, '$2')), [
        'trace: mail to=""', 'trace: open mailto:?', 'opened mailto:', 'trace: sms',
        'trace: open sms:?&', 'opened sms:', 'trace: scene ques1 fade 200',
      ]);
    },
  },
  {
    name: 'an invitation whose share is refused for want of a fresh tap asks for one, which shares',
    async run(t) {
      const context = await t.phone();
      // A phone's share sheet: refused without a fresh gesture, as the browser does.
      await context.addInitScript(() => {
        window.__shared = [];
        navigator.canShare = () => true;
        navigator.share = (data) => {
          if (!navigator.userActivation.isActive) {
            return Promise.reject(new DOMException('no gesture', 'NotAllowedError'));
          }
          window.__shared.push(data.files.map((f) => f.name).join());
          return Promise.resolve();
        };
      });
      const {release} = await holdBack(context, CODE);
      const g = await t.game({context, until: 'title'});
      const {width: W, height: H} = g.screen.area;
      const m = g.mark();
      await g.tap([W - 85, H - 270]);
      await sleep(6000);  // the code comes later than a gesture lasts
      release();
      await g.waitLine(/^trace: mail /, {from: m, timeout: 20000});
      const again = g.page.locator('#again');
      await again.waitFor({state: 'visible'});
      assert.equal(await again.textContent(), 'Tap here to send the invitation');
      await g.picture('share-one-more-tap');
      const box = await again.boundingBox();
      await g.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await g.page.waitForFunction(() => window.__shared.length > 0);
      assert.deepEqual(await g.page.evaluate(() => window.__shared), ['Screenshot.png']);
      assert.equal(await again.isVisible(), false, 'the button once tapped');
      assert.ok(!g.since(m).some((l) => /^trace: open /.test(l)), 'no mailto: link as well');
    },
  },
  {
    name: 'a START tapped on the page\'s own title, then the phone turned, still starts the game',
    async run(t) {
      const context = await t.phone();
      const {release} = await holdBack(context, CODE);
      const g = await t.game({context, until: 'title'});
      const m = g.mark();
      await g.tap('START');
      await g.page.setViewportSize({width: 844, height: 390});
      await sleep(300);
      release();
      const started = await g.waitLine('trace: scene start none', {from: m, timeout: 20000});
      const end = await g.waitLine('trace: scene ques1 fade 200', {from: started, timeout: 15000});
      // A busy page may hear of the turn only once the game has started: the title is then
      // built again for it, before the held START goes through.
      const printed = g.lines.slice(started, end).filter((l) => l.type === 'log').map((l) => l.text);
      assert.deepEqual(
          printed.filter((l) => !l.startsWith('trace: say ') && l !== 'trace: scene start none'),
          ['trace: sound click', 'trace: scene ques1 fade 200'], 'console lines after start-up');
    },
  },
  {
    name: 'a START tapped before question 1\'s files arrive waits on the loading state',
    async run(t) {
      const context = await t.phone();
      const {held, release} = await holdBack(context, QUESTION_FILES);
      const g = await t.game({context, until: 'frame'});
      assert.equal(await loadingShown(g), false, 'loading state over the title');
      const m = g.mark();
      await g.tap('START');
      for (const end = Date.now() + 5000; !held.length && Date.now() < end;) await sleep(50);
      assert.ok(held.length > 0, 'question 1\'s files were asked for');
      assert.equal(await loadingShown(g), true, 'loading state while they are held');
      assert.deepEqual(g.since(m), [], 'lines before the files arrived');
      release();
      await g.expectLines(m, ['trace: sound click', 'trace: scene ques1 fade 200']);
      await g.settle();
      assert.equal(await loadingShown(g), false, 'loading state once question 1 is in');
      // Never a half-drawn screen: the last frame had every picture and text it asked for.
      assert.equal(await g.page.evaluate(() => Module.zorelle.waiting), false, 'frame complete');
    },
  },
  {
    name: 'the click sounds from the first tap on the title',
    async run(t) {
      const context = await t.phone();
      await context.addInitScript(noteSoundsStarted);
      const g = await t.game({context});
      await g.start();
      await g.page.waitForFunction(() => window.__soundsStarted.length > 0, null, {timeout: 5000});
      const started = await g.page.evaluate(() => window.__soundsStarted);
      assert.ok(started.length >= 1, 'a sound started');
      assert.ok(started[0].seconds > 0, 'the click had its sound');
      assert.equal(started[0].state, 'running', 'the audio context after the first tap');
    },
  },
];
