// Offline play after the first visit, from the service worker's cache.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';

import {bank} from '../lib/layout.mjs';
import {SITE} from '../lib/paths.mjs';

/// The files the service worker keeps, as the site's build wrote them into sw.js (the core: what
/// a launch needs up to the title).
function siteFiles(which = 'FILES') {
  const sw = readFileSync(`${SITE}/sw.js`, 'utf8');
  const list = new RegExp(`^self\\.__SITE_${which} = (\\[[^;]*\\]);$`, 'm').exec(sw);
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
      // The page's own fetches ahead are over too (going offline would cut them off).
      await g.page.waitForFunction(() => Module.zorelle.prefetched, null, {timeout: 20000});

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
  {
    name: 'a phone that left right after the title launches offline to the title, and says so',
    async run(t) {
      const core = siteFiles('CORE');
      const context = await t.phone();
      // Nothing but what the title needs ever arrives: the phone left.
      await context.route('**/assets/**', (route) => {
        const file = new URL(route.request().url()).pathname.slice(1);
        if (core.includes(file)) return route.continue();
        return new Promise(() => {});
      });
      const g = await t.game({context, query: '?trace&seed=7&deadline=1000'});
      await g.page.waitForFunction(async (count) => {
        const names = (await caches.keys()).filter((n) => n.startsWith('zorelle-'));
        return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= count;
      }, core.length, {timeout: 20000, polling: 200});
      await g.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await context.setOffline(true);
      const m = await g.reload();
      await g.expectLines(m, [
        'Skips: 5', 'Removes: 5', 'Hints: 5', 'trace: advert init "vungle" "123456789"',
        'trace: scene start none'
      ]);
      const offline = /^zorelle: offline: what this phone has not kept yet comes once it is back online$/;
      for (let i = 0; i < 100 && !t.warnings.some((w) => offline.test(w)); i++) {
        await new Promise((r) => setTimeout(r, 100));
      }
      assert.equal(t.warnings.filter((w) => offline.test(w)).length, 1, 'the offline line');
      t.errors = t.errors.filter((e) => !/Failed to load resource|net::ERR_/.test(e));
    },
  },
];
