// The cheer across a hidden page: the audio clock stands still while hidden, so the game's idea
// of what sounds stays true, and M silences what really sounds. Checks are ordered against the
// cheer's end on the audio clock, never against the time a busy machine takes.
import assert from 'node:assert/strict';

import {sleep} from '../lib/game.mjs';
import {bank} from '../lib/layout.mjs';
import {CHEER} from '../lib/lines.mjs';

/// What the page's sound library says sounds now.
const sound = (g) => g.page.evaluate(() => Module.zorelle.sound());

/// What sounds once the audio thread has taken the master gain to `gain` (it reports the gain of
/// the last block it rendered), or an error saying what sounds instead.
const soundAt = async (g, gain, what) => {
  try {
    await g.page.waitForFunction((v) => Module.zorelle.sound().gain === v, gain, {timeout: 10000});
  } catch {
    assert.fail(`${what}: ${JSON.stringify(await sound(g))}`);
  }
  return sound(g);
};

/// The page hidden (another tab, the phone's home screen) or shown again, as the browser says.
const setHidden = (g, hidden) => g.page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
  Object.defineProperty(
      document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

export default [
  {
    name: 'hidden 1 s into the cheer for 5 s, M then silences the cheer and M again brings its ' +
        'rest back',
    async run(t) {
      const g = await t.game();
      await g.start();
      let m = await g.press(
          `ANSWER${bank[1].right}`, ['trace: sound click', 'trace: scene next none', 'level: 1']);
      await g.expectLines(m, CHEER);
      await sleep(1000);
      const before = await sound(g);
      // The cheer's end on the audio clock: before it, the cheer must be sounding whatever else
      // happened (hidden, muted, unmuted); after it, it is gone by itself.
      const end = before.until[16];
      assert.ok(end > 0, `the cheer was played: ${JSON.stringify(before)}`);
      const cheerOn = (r, what) => assert.ok(
          r.time >= end || r.live.includes(16),
          `${what}: the cheer is gone before its end at ${end}: ${JSON.stringify(r)}`);
      cheerOn(before, 'the cheer 1 s in');

      const hide = async () => {
        await setHidden(g, true);
        // The browser suspends the device a moment later (a long one on a busy machine); from
        // then on its clock stands still for as long as the page stays hidden.
        await g.page.waitForFunction(
            () => Module.zorelle.sound().state === 'suspended', null, {timeout: 10000});
        return sound(g);
      };
      const stopped = await hide();
      await sleep(5000);
      const hidden = await sound(g);
      assert.ok(hidden.time - stopped.time < 0.05,
                `the audio clock ran while hidden: ${JSON.stringify({stopped, hidden})}`);

      // Each M reaches the game while the page is hidden, with the audio clock standing still,
      // so that however long a busy machine takes over the key the rest of the cheer is still to
      // come; what the device renders is read once the page is back.
      const press = async (line) => {
        const from = g.mark();
        await g.page.keyboard.press('m');
        await g.expectLines(from, [line]);
        await setHidden(g, false);
      };
      await press('trace: mute on');
      const muted = await soundAt(g, 0, 'M leaves the cheer sounding');
      cheerOn(muted, 'back and muted');

      await hide();
      await press('trace: mute off');
      const back = await soundAt(g, 1, 'M again leaves the sound off');
      cheerOn(back, 'the rest of the cheer is not back');
    },
  },
];
