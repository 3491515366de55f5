// What the figures read from and do to the game's page. The page's painter (ZWPaint in
// zorelle.js, a classic script, so its top-level names are the window's) keeps the last frame's
// commands and their layout (ZWPaint.layout: each field's offset, the kinds, the run's length);
// these helpers read them, replay them and turn them into the plain pages' quads.
import {board, phoneContext, sleep, waitReady} from './phone.mjs';

/// Throws unless the page's painter is reachable the way these helpers use it.
export async function checkPainter(page) {
  const ok = await page.evaluate(
      () => typeof ZWPaint === 'object' && typeof ZWPaint.paint === 'function' &&
          !!ZWPaint.last && !!ZWPaint.gl && !!ZWPaint.layout);
  if (!ok) throw new Error('the page\'s painter (ZWPaint.paint, ZWPaint.last) is not reachable');
}

/// One warm load of the game at URL in a fresh phone context: the title screen's quads
/// (titleQuads).
export async function titleScreen(browser, url) {
  const context = await phoneContext(browser);
  try {
    const page = await context.newPage();
    await page.goto(url);
    await waitReady(page);
    await checkPainter(page);
    return await titleQuads(page);
  } finally {
    await context.close();
  }
}

/// The title screen's images as the plain start-up page draws them: served address, pixel
/// rectangle and opacity, in the game's order.
export function titleQuads(page) {
  return page.evaluate(() => {
    const quads = [];
    const c = ZWPaint.last.cmds, {field: F, kind: K, count: n} = ZWPaint.layout;
    for (let i = 0; i < ZWPaint.last.count; ++i) {
      const o = i * n;
      if (c[o + F.kind] !== K.image) throw new Error('the title screen draws more than images');
      quads.push({
        url: ZW.file(ZW.strings[c[o + F.source]]).url,
        x: c[o + F.x],
        y: c[o + F.y],
        w: c[o + F.w],
        h: c[o + F.h],
        alpha: c[o + F.alpha]
      });
    }
    return quads;
  });
}

/// Starts noting every frame the page paints (time, commands) and the time of each release.
export function recordFrames(page) {
  return page.evaluate(() => {
    window.__frames = [];
    window.__releases = [];
    // On the whole game surface: a touch lands on the elements over the canvas too.
    document.getElementById('stage').addEventListener('pointerup', () => {
      window.__releases.push(performance.now());
    }, true);
    const paint = ZWPaint.paint, n = ZWPaint.layout.count;
    window.__unrecord = () => {
      ZWPaint.paint = paint;
    };
    ZWPaint.paint = function(cmds, count, clip) {
      window.__frames.push({t: performance.now(), cmds: cmds.slice(0, count * n), count, clip});
      return paint.apply(this, arguments);
    };
  });
}

/// Keeps, as window.__heavy, the first recorded frame drawn MS or more after the last release
/// (the screen as it is at MS, up to one frame later); answers its offset and its number of
/// commands, and stops recording.
export function keepFrameAfterRelease(page, ms) {
  return page.evaluate((ms) => {
    window.__unrecord();
    const at = window.__releases[window.__releases.length - 1] + ms;
    const best = window.__frames.find((f) => f.t >= at);
    if (!best) throw new Error(`no frame drawn ${ms} ms after the release`);
    window.__heavy = best;
    window.__frames = [];
    return {offset: best.t - at + ms, count: best.count};
  }, ms);
}

/// K frame times (ms) of the kept frame drawn again by the game's painter, each followed by a
/// one-pixel read that waits for the drawing.
export function timeKeptFrame(page, k) {
  return page.evaluate((k) => {
    const f = window.__heavy, gl = ZWPaint.gl, pixel = new Uint8Array(4), times = [];
    for (let i = 0; i < k; ++i) {
      const t0 = performance.now();
      ZWPaint.paint(f.cmds, f.count, f.clip);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      times.push(performance.now() - t0);
    }
    return times;
  }, k);
}

/// The kept frame as the plain frame page's quads (see plain/frame.html), with how many of each.
export function keptFrameQuads(page) {
  return page.evaluate(() => {
    const f = window.__heavy, c = f.cmds, quads = [], kinds = {image: 0, text: 0, rect: 0};
    const {field: F, kind: K, count: n} = ZWPaint.layout;
    for (let i = 0; i < f.count; ++i) {
      const o = i * n;
      const [kind, x, y, w, h, alpha, r, g, b, a] =
          ['kind', 'x', 'y', 'w', 'h', 'alpha', 'r', 'g', 'b', 'a'].map((name) => c[o + F[name]]);
      if (kind === K.image) {
        const file = c[o + F.source] < 0 ? null : ZW.file(ZW.strings[c[o + F.source]]);
        if (!file) throw new Error('the kept frame draws an image the site does not serve');
        const tinted = c[o + F.tinted] !== 0;
        quads.push({
          kind: 'image',
          url: file.url,
          x,
          y,
          w,
          h,
          colour:
              [(tinted ? r : 1) * alpha, (tinted ? g : 1) * alpha, (tinted ? b : 1) * alpha, alpha],
          flipX: c[o + F.flipX] !== 0,
          flipY: c[o + F.flipY] !== 0
        });
        ++kinds.image;
      } else if (kind === K.text) {
        const t = ZWPaint.text(c[o + F.source], c[o + F.font], c[o + F.size], r, g, b);
        if (!t.tex) continue;
        quads.push({
          kind: 'text',
          text: ZW.strings[c[o + F.source]],
          points: c[o + F.size],
          rgb: [r, g, b].map((v) => Math.round(v * 255)).join(','),
          x: Math.round(x - t.w / 2),
          y: Math.round(y - t.h / 2),
          w: t.w,
          h: t.h,
          alpha
        });
        ++kinds.text;
      } else {
        if (w <= 0 || h <= 0) continue;
        const k = alpha * a;
        quads.push(
            {kind: 'rect', x, y, w, h, radius: c[o + F.size], colour: [r * k, g * k, b * k, k]});
        ++kinds.rect;
      }
    }
    return {quads, kinds};
  });
}

/// Plays from a question screen: answers question Q right and waits for the celebration's next
/// button to be active (its slide takes 2 s). Throws if the game did not count the answer.
export async function answerRight(page, b, q, levels) {
  const before = levels.length, tapped = Date.now();
  await b.tap(b.right[q - 1]);
  // The line comes when the page has run the tap, late on a busy machine.
  while (levels.length === before && Date.now() - tapped < 10000) await sleep(50);
  await sleep(tapped + 2050 - Date.now());
  if (levels.length !== before + 1 || levels[levels.length - 1] !== q) {
    throw new Error(`question ${q}: no "level: ${q}" line after its right answer`);
  }
}

// How long buttons that have just appeared take no touch (the game's unseen-touch guard), with
// room to spare.
const GUARD = 450, PAST_GUARD = GUARD + 150;

/// Taps the celebration's next button and waits out the fade to the next question (500 ms) until
/// the screen stands still, so that its answers take touches (a busy machine may draw the fade
/// late, and new buttons take none for a moment after they appear); after question 50 it answers
/// "No" on the final dialog, which starts the next round at question 1.
export async function next(page, b, q) {
  // NEXT takes touches once it has slid in, 2 s after the celebration began, which a busy
  // machine may have begun later than the answer's tap: the screen standing still says it is
  // in, and a tap it still ignored draws nothing, and is made again.
  await stillFor(page, 200);
  for (let tries = 1;; ++tries) {
    const before = await frames(page);
    await b.tap(b.points.NEXT);
    if (await drawsWithin(page, before, 1000) || tries === 4) break;
  }
  if (q === 50) {
    // The dialog came with the frame just seen: its buttons take a touch once their guard is
    // past. A touch sooner is ignored (and starts the guard again), and the next answer would be
    // tapped on the dialog. Once only: a second No could land on the next question's answers.
    await sleep(PAST_GUARD);
    await b.tap(b.points.NO);
  }
  await sleep(550);
  // Longer than new buttons stay deaf to touches, in case they came with the fade's last frame.
  await stillFor(page, 500);
}

const frames = (page) => page.evaluate(() => Module.zorelle.framesDrawn);

/// Whether the page draws a frame after its BEFORE-th within MS milliseconds.
async function drawsWithin(page, before, ms) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(50)) {
    if (await frames(page) > before) return true;
  }
  return false;
}

/// Waits until the page has drawn no frame for MS milliseconds.
async function stillFor(page, ms) {
  let last = await frames(page), since = Date.now();
  while (Date.now() - since < ms) {
    await sleep(50);
    const now = await frames(page);
    if (now !== last) {
      last = now;
      since = Date.now();
    }
  }
}

/// The game's "level: N" lines, as they arrive.
export function levelLines(page) {
  const levels = [];
  page.on('console', (m) => {
    const hit = /^level: (\d+)$/.exec(m.text());
    if (hit) levels.push(Number(hit[1]));
  });
  return levels;
}

export {board};
