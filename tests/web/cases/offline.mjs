// Offline play after the first visit, from the service worker's cache.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';

import {bank} from '../lib/layout.mjs';
import {SITE} from '../lib/paths.mjs';

/// The files the service worker keeps, as the site's build wrote them into sw.js.
function siteFiles() {
  const sw = readFileSync(`${SITE}/sw.js`, 'utf8');
  const list = /^self\.__SITE_FILES = (\[[^;]*\]);$/m.exec(sw);
  if (!list) throw new Error('sw.js has no file list');
  return JSON.parse(list[1]);
}

export default [
  {
    name: 'after the service worker has cached the site, an offline reload plays',
    async run(t) {
      const files = siteFiles();
      const context = await t.phone();
      const g = await t.game({context});
      await g.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await g.page.waitForFunction(async (count) => {
        const names = (await caches.keys()).filter((n) => n.startsWith('zorelle-'));
        if (names.length !== 1) return false;
        return (await (await caches.open(names[0])).keys()).length === count;
      }, files.length, {timeout: 20000, polling: 200});

      const failed = [];
      g.page.on('requestfailed', (r) => failed.push(r.url()));
      await context.setOffline(true);
      const m = await g.reload();
      await g.expectLines(m, [
        'Skips: 5', 'Removes: 5', 'Hints: 5', 'trace: advert init "vungle" "123456789"',
        'trace: scene start none'
      ]);
      const controlled = await g.page.evaluate(() => navigator.serviceWorker.controller !== null);
      assert.ok(controlled, 'the reloaded page is served by the service worker');
      const from = g.mark();
      await g.start();
      await g.tap(`ANSWER${bank[1].right}`);
      await g.expectLines(from, [
        'trace: sound click', 'trace: scene ques1 fade 200', 'trace: sound click',
        'trace: scene next none', 'level: 1'
      ]);
      assert.deepEqual(failed, [], 'requests that failed offline');
    },
  },
];
