// The cheer across a hidden page: the audio clock stands still while hidden, so the game's idea
// of what sounds stays true, and M silences what really sounds.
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
    await g.page.waitForFunction((v) => Module.zorelle.sound().gain === v, gain, {timeout: 2000});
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
    name:
        'hidden 1 s into the cheer for 5 s, back, M silences the cheer and M again brings it back',
    async run(t) {
      const g = await t.game();
      await g.start();
      let m = await g.press(
          `ANSWER${bank[1].right}`, ['trace: sound click', 'trace: scene next none', 'level: 1']);
      await g.expectLines(m, CHEER);
      await sleep(1000);
      const before = await sound(g);
      assert.ok(before.live.includes(16), `the cheer sounds 1 s in: ${JSON.stringify(before)}`);

      await setHidden(g, true);
      // The browser suspends the device a moment later (a long one on a busy machine); from
      // then on its clock stands still for as long as the page stays hidden.
      await g.page.waitForFunction(
          () => Module.zorelle.sound().state === 'suspended', null, {timeout: 5000});
      const stopped = await sound(g);
      await sleep(5000);
      const hidden = await sound(g);
      assert.ok(hidden.time - stopped.time < 0.05,
                `the audio clock ran while hidden: ${JSON.stringify({stopped, hidden})}`);
      await setHidden(g, false);
      await sleep(200);
      assert.ok((await sound(g)).live.includes(16), 'the cheer goes on once the page is back');

      m = g.mark();
      await g.page.keyboard.press('m');
      await g.expectLines(m, ['trace: mute on']);
      await soundAt(g, 0, 'M leaves the cheer sounding');

      m = g.mark();
      await g.page.keyboard.press('m');
      await g.expectLines(m, ['trace: mute off']);
      const back = await soundAt(g, 1, 'M again leaves the sound off');
      assert.ok(
          back.live.includes(16), `the rest of the cheer is not back: ${JSON.stringify(back)}`);
    },
  },
];
