// Start-up on a slow line: a START that comes before question 1's files waits for them on the
// loading state, and the click sounds from the very first tap.
import assert from 'node:assert/strict';

import {sleep} from '../lib/game.mjs';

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

export default [
  {
    name: 'a START tapped before question 1\'s files arrive waits on the loading state',
    async run(t) {
      const context = await t.phone();
      const {held, release} = await holdBack(context, QUESTION_FILES);
      const g = await t.game({context});
      assert.equal(await loadingShown(g), false, 'loading state over the title');
      const m = g.mark();
      await g.tap('START');
      await sleep(800);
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
      await sleep(200);
      const started = await g.page.evaluate(() => window.__soundsStarted);
      assert.ok(started.length >= 1, 'a sound started');
      assert.ok(started[0].seconds > 0, 'the click had its sound');
      assert.equal(started[0].state, 'running', 'the audio context after the first tap');
    },
  },
];
