// How far a drawn text stands out from what lies around its glyphs, measured on a picture: the
// same rule as the desktop's contrast test (tests/backend/sdl/contrast_test.cpp), so that both
// builds mean the same by "the text", "around its glyphs" and the figure.
import {Worker} from 'node:worker_threads';

const linear = (c) => (c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4));

/// The relative luminance of a colour whose channels run from 0 to 1.
export const luminance = (r, g, b) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);

/// Each channel's share of the luminance, for each of its 256 values: a phone's screenshot has
/// millions of pixels, and each would otherwise raise three numbers to a power.
const CHANNEL = [0.2126, 0.7152, 0.0722].map(
    (weight) => Float64Array.from({length: 256}, (_, v) => weight * linear(v / 255)));

/// The contrast ratio of two luminances, 1 to 21.
export const ratio = (a, b) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);

/// The texts a dump shows above the topmost panel (under the celebration or a dialog): what lies
/// beneath one is covered. The wrong answer's cover is no such panel: the player reads the
/// question and its answers through it to choose a lifeline, so they are measured too.
export function textsOnTop(objects) {
  let texts = [];
  for (const o of objects) {
    if (o.name === 'panel') texts = [];
    if ((o.kind === 'text' || o.kind === 'textbox') && o.visible) texts.push(o);
  }
  return texts;
}

/// The worst contrast (5th percentile) of a text of colour [r, g, b] (0 to 1) drawn in the
/// rectangle [x, y, w, h] (pixels) of a decoded picture, against the pixels of that rectangle
/// around its glyphs: a pixel within 2:1 of the text's colour is a glyph's, and every glyph
/// pixel grown by 3 in each direction (rows, then columns) is left out, rims and all. A text with
/// nothing left around it is lost in what lies behind it: its figure is then the best its box
/// offers, which is under 2:1. Null for a box off the screen.
export function worstAround(img, [x, y, w, h], colour) {
  const tl = luminance(...colour);
  const [lr, lg, lb] = CHANNEL;
  const x0 = Math.max(0, Math.trunc(x)), x1 = Math.min(img.width, Math.trunc(x + w));
  const y0 = Math.max(0, Math.trunc(y)), y1 = Math.min(img.height, Math.trunc(y + h));
  const bw = Math.max(0, x1 - x0), bh = Math.max(0, y1 - y0);
  if (!bw || !bh) return null;  // off the screen
  const lum = new Float64Array(bw * bh);
  let mask = new Uint8Array(bw * bh);
  for (let j = 0; j < bh; j++) {
    for (let i = 0; i < bw; i++) {
      const p = ((y0 + j) * img.width + x0 + i) * 4;
      const l = lr[img.data[p]] + lg[img.data[p + 1]] + lb[img.data[p + 2]];
      lum[j * bw + i] = l;
      mask[j * bw + i] = ratio(l, tl) < 2 ? 1 : 0;
    }
  }
  for (let pass = 0; pass < 2; pass++) {
    const grown = new Uint8Array(mask.length);
    for (let j = 0; j < bh; j++) {
      for (let i = 0; i < bw; i++) {
        let m = 0;
        for (let d = -3; d <= 3 && !m; d++) {
          const ni = pass ? i : i + d, nj = pass ? j + d : j;
          m = ni >= 0 && ni < bw && nj >= 0 && nj < bh ? mask[nj * bw + ni] : 0;
        }
        grown[j * bw + i] = m;
      }
    }
    mask = grown;
  }
  const around = [];
  for (let k = 0; k < mask.length; k++) {
    if (!mask[k]) around.push(ratio(lum[k], tl));
  }
  if (!around.length) return lum.reduce((best, l) => Math.max(best, ratio(l, tl)), 1);
  around.sort((a, b) => a - b);
  return around[Math.floor(around.length / 20)];
}

/// A thread of its own that measures pictures (contrast_worker.mjs): measure(bytes, texts), with
/// texts [{box, colour}] as worstAround takes them, resolves to their figures in order. close()
/// ends the thread.
export function contrastWorker() {
  const worker = new Worker(new URL('./contrast_worker.mjs', import.meta.url));
  worker.unref();
  const waiting = new Map();
  let next = 0;
  const fail = (e) => {
    for (const w of waiting.values()) w.reject(e);
    waiting.clear();
  };
  worker.on('message', ({id, ratios, error}) => {
    const w = waiting.get(id);
    waiting.delete(id);
    if (error) w.reject(new Error(error));
    else w.resolve(ratios);
  });
  worker.on('error', fail);
  return {
    measure(bytes, texts) {
      const id = next++;
      return new Promise((resolve, reject) => {
        waiting.set(id, {resolve, reject});
        worker.postMessage({id, bytes, texts});
      });
    },
    close() {
      fail(new Error('the measuring thread was closed'));
      return worker.terminate();
    },
  };
}
