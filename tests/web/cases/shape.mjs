// The game is portrait: a landscape screen shows the tablet's area pillarboxed, and turning the
// phone lays the content area out afresh for the new shape.
import assert from 'node:assert/strict';

import {PHONE, sleep} from '../lib/game.mjs';
import {contentArea} from '../lib/layout.mjs';

/// Where the last frame drew the image whose served path matches file, in canvas pixels.
function drawnImage(page, file) {
  return page.evaluate((source) => {
    const re = new RegExp(source);
    const {field: F, kind: K, count: n} = ZWPaint.layout, c = ZWPaint.last.cmds;
    for (let i = 0; i < ZWPaint.last.count; ++i) {
      const o = i * n;
      if (c[o + F.kind] !== K.image || c[o + F.source] < 0) continue;
      if (!re.test(ZW.strings[c[o + F.source]])) continue;
      return {x: c[o + F.x], y: c[o + F.y], w: c[o + F.w], h: c[o + F.h]};
    }
    return null;
  }, file.source);
}

const START = /\/start(@2x)?\.png$/, TITLE = /\/title(@2x)?\.png$/;

/// Waits until the title screen is drawn for a canvas of w x h pixels; answers START and the
/// title art as drawn.
async function titleDrawnFor(page, w, h) {
  const want = contentArea(w, h);
  const end = Date.now() + 10000;
  for (;;) {
    const [start, art] = [await drawnImage(page, START), await drawnImage(page, TITLE)];
    if (start && art && Math.abs(start.w - 400 * want.scale) <= 1) return {start, art, want};
    if (Date.now() > end) {
      throw new Error(`START is drawn ${start && start.w} px wide on a ${w}x${h} canvas, ` +
                      `not ${400 * want.scale}`);
    }
    await sleep(100);
  }
}

export default [
  {
    name: 'opened in landscape the title is pillarboxed, and turned to portrait it is laid out afresh',
    async run(t) {
      const context = await t.browser.newContext({...PHONE, viewport: {width: 844, height: 390}});
      t.contexts.add(context);
      const g = await t.game({context});
      assert.deepEqual([g.screen.w, g.screen.h], [2532, 1170]);

      const wide = await titleDrawnFor(g.page, 2532, 1170);
      assert.deepEqual([wide.want.width, wide.want.height], [900, 1200]);
      // The art keeps its own 3:4, the whole height, the strips beside it even.
      assert.ok(Math.abs(wide.art.w / wide.art.h - 0.75) < 0.002, `art ${wide.art.w}x${wide.art.h}`);
      assert.equal(wide.art.h, 1170);
      assert.ok(Math.abs(wide.art.x - (2532 - wide.art.x - wide.art.w)) <= 1, 'strips split evenly');
      await g.picture('landscape-title');

      const from = g.mark();
      await g.page.setViewportSize({width: 390, height: 844});
      const tall = await titleDrawnFor(g.page, 1170, 2532);
      assert.equal(tall.want.width, 800);
      assert.ok(Math.abs(tall.art.w / tall.art.h - tall.want.width / tall.want.height) < 0.002,
                `art ${tall.art.w}x${tall.art.h} for an area of ${tall.want.width}x${tall.want.height}`);
      assert.ok(Math.abs(tall.start.h - 120 * tall.want.scale) <= 1, `START ${tall.start.h} px high`);
      await g.picture('turned-title');

      // The new layout takes touches where it is drawn.
      await g.ready();
      assert.ok(g.since(from).includes('trace: scene start none'), 'the title is built again');
      await g.press('START', ['trace: sound click', 'trace: scene ques1 fade 200']);
    },
  },
];
