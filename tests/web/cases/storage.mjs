// The lifeline counts in localStorage: kept across a reload and a browser restart, and a box
// the game did not write counted as absent.
import assert from 'node:assert/strict';
import {mkdtemp, rm} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import {runDesktop} from '../lib/desktop.mjs';
import {fair, racesOverThreeQuestions, throttle} from '../lib/tabs.mjs';

const START_TAIL = ['trace: advert init "vungle" "123456789"', 'trace: scene start none'];
const BOXES = [['skips', 'Skips'], ['removes', 'Removes'], ['hints', 'Hints']];

/// What a start-up prints for counts read as given (null: absent or bad).
function startLines(counts) {
  const lines = BOXES.map(([box, label]) => `${label}: ${counts[box] ?? 'none'}`);
  for (const [box, label] of BOXES) {
    if (counts[box] === null) lines.push(`trace: store ${box} ${box} 5`, `${label}: 5 (default)`);
  }
  return [...lines, ...START_TAIL];
}

/// Boxes as they stand before a reload, and the counts the game must read from them.
const BAD_BOXES = [
  {
    boxes: {skips: '{"skips":"x"}', removes: '{"removes":6}', hints: 'not json'},
    reads: {skips: null, removes: null, hints: null}
  },
  {
    boxes: {skips: '{"skips":-1}', removes: '{"removes":"3"}', hints: ''},
    reads: {skips: null, removes: null, hints: null}
  },
  {
    boxes: {skips: 'null', removes: '[3]', hints: '{"hints":null}'},
    reads: {skips: null, removes: null, hints: null}
  },
  // A box holding another box's key: its own is absent (the other key is kept, as on the desktop).
  {
    boxes: {skips: '{"skips":2}', removes: '{"skips":3}', hints: '{"hints":4,"skips":1}'},
    reads: {skips: 2, removes: null, hints: 4}
  },
  // Good boxes beside a bad one: 0 is a count, the newline is not needed; over 4 KB is not a box.
  {
    boxes:
        {skips: '{"skips":0}', removes: `{"removes":3}${' '.repeat(5000)}`, hints: '{"hints":2}'},
    reads: {skips: 0, removes: null, hints: 2}
  },
];

export default [
  {
    name: 'counts spent are the counts after a reload',
    async run(t) {
      const g = await t.game();
      await g.start();
      await g.press('SKIP', [
        'trace: sound click', 'trace: store skips skips 4', 'trace: scene next none', 'level: 1'
      ]);
      await g.next(2);
      await g.press('REMOVE', ['trace: sound click', 'trace: store removes removes 4']);
      await g.press('HINT', ['trace: sound click', 'trace: store hints hints 4']);
      const m = await g.reload();
      await g.expectLines(m, startLines({skips: 4, removes: 4, hints: 4}));
    },
  },
  {
    name: 'counts spent are the counts after a browser restart on the same profile',
    async run(t) {
      const dir = await mkdtemp(path.join(os.tmpdir(), 'zorelle-profile-'));
      try {
        let context = await t.persistent(dir);
        let g = await t.game({context});
        await g.expectLines(0, startLines({skips: null, removes: null, hints: null}));
        await g.start();
        await g.press('SKIP', [
          'trace: sound click', 'trace: store skips skips 4', 'trace: scene next none', 'level: 1'
        ]);
        await t.close(context);

        context = await t.persistent(dir);
        g = await t.game({context});
        await g.expectLines(0, startLines({skips: 4, removes: 5, hints: 5}));
        await t.close(context);
      } finally {
        await rm(dir, {recursive: true, force: true});
      }
    },
  },
  {
    name: 'a box the game did not write counts as absent, read and stored as on the desktop',
    // A reload for each case: a minute or more on a busy machine.
    timeout: 150000,
    async run(t) {
      // The desktop's runs, all at once, while the page goes through the cases in turn.
      const desktops = BAD_BOXES.map(({boxes}) => runDesktop({
        args: ['--trace'],
        files: Object.fromEntries(Object.entries(boxes).map(([b, text]) => [`${b}.json`, text])),
      }));
      for (const d of desktops) d.catch(() => {});  // awaited in turn below
      const g = await t.game();
      for (const [i, {boxes, reads}] of BAD_BOXES.entries()) {
        const desktop = await desktops[i];
        await g.page.evaluate((b) => {
          for (const [name, text] of Object.entries(b))
            localStorage.setItem('zorelle-trivia/' + name, text);
        }, boxes);
        const m = await g.reload('frame');
        await g.waitLine('trace: scene start none', {from: m});
        const what = JSON.stringify(boxes).slice(0, 90);
        assert.deepEqual(
            g.since(m), desktop.lines, `start-up lines after ${what}, against the desktop's`);
        for (const [box, label] of BOXES) {
          assert.ok(
              desktop.lines.includes(`${label}: ${reads[box] ?? 'none'}`),
              `${label} read from ${what}`);
        }
        const stored = await g.boxes();
        for (const [box] of BOXES) {
          assert.equal(
              stored[box], desktop.files[`${box}.json`],
              `${box} box after ${what}, against the desktop's`);
        }
      }
    },
  },
  {
    name: 'two tabs of one profile spend from one stock, never the same lifeline twice',
    async run(t) {
      const context = await t.phone();
      const a = await t.game({context});
      await a.page.evaluate(() => localStorage.setItem('zorelle-trivia/hints', '{"hints":1}'));
      await a.reload();
      const b = await t.game({context});
      await a.start();
      await b.start();
      await a.press('REMOVE', ['trace: sound click', 'trace: store removes removes 4']);
      // Tab B still shows 5 removes; the box holds 4.
      await b.press('REMOVE', ['trace: sound click', 'trace: store removes removes 3']);
      await a.press('HINT', ['trace: sound click', 'trace: store hints hints 0']);
      // Tab A spent the last hint: in tab B it is spent out too.
      await b.press('HINT', ['trace: sound click', 'buy now']);
      const stored = await a.boxes();
      assert.equal(stored.removes, '{"removes":3}\n');
      assert.equal(stored.hints, '{"hints":0}\n');
    },
  },
  {
    // Each renderer hears of another tab's write a little later: on a slow phone two presses a
    // few milliseconds apart read the same count unless the tabs take turns and catch up.
    // tests/web/stress/two_tabs.mjs plays many more of these races.
    name: 'two tabs pressing a few ms apart on a slowed CPU spend each lifeline once a press',
    // Four times slower by design, on top of whatever else the machine is doing.
    timeout: 300000,
    async run(t) {
      const context = await t.phone();
      const a = await t.game({context});
      const b = await t.game({context});
      await throttle([a, b], 4);
      const races = await racesOverThreeQuestions(a, b, [0, 5, -10, 15, -20, 25, -30]);
      const unfair = races.filter((r) => !fair(r.got, r.had));
      assert.deepEqual(unfair, [], 'races where a count was stored twice or a spend lost');
      // Tab A hears of tab B's last write a little later.
      await a.page.waitForFunction(
          () => localStorage.getItem('zorelle-trivia/removes') === '{"removes":0}\n');
      assert.deepEqual(await a.boxes(), {
        skips: '{"skips":1}\n',
        removes: '{"removes":0}\n',
        hints: '{"hints":1}\n',
      });
    },
  },
  {
    name: 'storage the browser refuses is one line in the web\'s words, and the game plays on',
    async run(t) {
      const context = await t.phone();
      await context.addInitScript(() => {
        Object.defineProperty(window, 'localStorage', {
          get() {
            throw new DOMException('The operation is insecure.', 'SecurityError');
          },
        });
      });
      const g = await t.game({context});
      await g.start();
      await g.press('REMOVE', ['trace: sound click', 'trace: store-failed removes removes 4']);
      const refused = t.errors.filter((e) => e.includes('storage'));
      assert.deepEqual(refused, [
        'console error: storage: the browser refuses local storage (SecurityError); the counts ' +
        'and settings are kept for this visit only'
      ]);
      t.errors = t.errors.filter((e) => !refused.includes(e));
    },
  },
];
