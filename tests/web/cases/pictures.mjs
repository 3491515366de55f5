// Pictures drawn smaller than their pixels are drawn from copies of the size they cover, each
// scaled once for its size; a new canvas size makes them afresh for that size only.
import assert from 'node:assert/strict';

import {bank} from '../lib/layout.mjs';

/// What the painter holds: every copy's key and state, how often each was scaled, the canvas
/// they are for, and the last frame's pictures drawn smaller than their own pixels.
function copies(page) {
  return page.evaluate(() => {
    const {field: F, kind: K, count: n} = ZWPaint.layout, c = ZWPaint.last.cmds;
    const smaller = [];
    for (let i = 0; i < ZWPaint.last.count; ++i) {
      const o = i * n;
      if (c[o + F.kind] !== K.image || c[o + F.source] < 0) continue;
      const path = ZW.strings[c[o + F.source]], e = ZWPaint.images.get(path);
      const w = c[o + F.w], h = c[o + F.h];
      if (e && w <= e.w && h <= e.h && (w < e.w || h < e.h)) smaller.push(`${path} ${w}x${h}`);
    }
    return {
      made: [...ZWSized.copies].map(([key, e]) => ({key, ready: e.ready && !!e.tex, w: e.w, h: e.h})),
      scalings: [...ZWSized.scalings],
      canvas: ZWSized.canvas,
      pixels: ZWSized.pixels,
      smaller,
    };
  });
}

/// Answers question q right and waits until the celebration has stood still and the copies it
/// asked for are made (a busy machine may take longer over them than the animation lasts).
async function celebrate(g, q) {
  const m = g.mark();
  await g.tap(`ANSWER${bank[q].right}`);
  await g.waitLine('trace: scene next none', {from: m});
  await g.settle();
  await g.page.waitForFunction(() => [...ZWSized.copies.values()].every((c) => c.ready), null,
                               {timeout: 30000});
}

function checkCopies(state, w, h, what) {
  assert.equal(state.canvas, `${w}x${h}`, `${what}: the canvas the copies are for`);
  const twice = state.scalings.filter(([, times]) => times !== 1);
  assert.deepEqual(twice, [], `${what}: pictures scaled more than once to a size`);
  // The full-screen photographs stand still through the celebration: each is drawn from its copy.
  const full = state.smaller.filter((k) => k.endsWith(` ${w}x${h}`) && /\.jpg /.test(k));
  assert.ok(full.length >= 2, `${what}: full-screen photographs drawn smaller: ${full}`);
  for (const key of full) {
    const copy = state.made.find((c) => c.key === key);
    assert.ok(copy && copy.ready, `${what}: ${key} has no copy of its size`);
  }
  assert.ok(state.pixels <= 8 * w * h, `${what}: copies of ${state.pixels} px`);
}

export default [
  {
    name: 'pictures drawn smaller are scaled once to each size, and afresh for a new canvas size',
    timeout: 60000,
    async run(t) {
      const g = await t.game();
      // Every picture on the GPU first: one that came in after the celebration's animation
      // would be drawn by one frame only, and rightly get no copy.
      await g.page.waitForFunction(() => Module.zorelle.prefetched && !Module.zorelle.waiting,
                                   null, {timeout: 30000});
      await g.start();
      await celebrate(g, 1);
      checkCopies(await copies(g.page), 1170, 2532, 'celebration');
      // The same pictures at the same sizes again: nothing is scaled again.
      await g.next(2);
      await celebrate(g, 2);
      const again = await copies(g.page);
      checkCopies(again, 1170, 2532, 'second celebration');

      // A smaller phone: the old copies go, the new size gets its own, once each.
      await g.page.setViewportSize({width: 360, height: 640});
      await g.page.waitForFunction(() => document.getElementById('screen').width === 1080);
      await g.measure();
      await g.next(3);
      await celebrate(g, 3);
      const small = await copies(g.page);
      checkCopies(small, 1080, 1920, 'after the resize');
      const old = small.made.filter((c) => c.w * c.h === 1170 * 2532);
      assert.deepEqual(old, [], 'copies of the old canvas size kept');
      const made = small.scalings.filter(([k]) => k.startsWith('1080x1920 '));
      assert.ok(made.length >= 2, `copies made for the new size: ${made}`);
    },
  },
];
