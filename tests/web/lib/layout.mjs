// Where the game's buttons are, in content units, and how a content point maps to the CSS pixels
// a finger touches. The points follow tools/e2e/layout.cmake, written for any content height.
import {readFileSync} from 'node:fs';

import {REPO} from './paths.mjs';

/// The content area for a screen of w x h pixels: the rule of src/app/config.cpp.
export function contentArea(w, h) {
  const r = h / w;
  const width = r > 1.5 ? 800 : Math.min(900, Math.ceil(1200 / r));  // portrait: 900 at most
  const height = r < 1.5 ? 1200 : Math.ceil(800 * r);
  const scale = Math.min(w / width, h / height);
  return {
    width,
    height,
    scale,
    offsetX: (w - width * scale) / 2,
    offsetY: (h - height * scale) / 2
  };
}

/// The named buttons' centres for a content area of W x H units.
export function points(W, H) {
  const p = {
    START: [W / 2, H - 197],
    NEXT: [W / 2, H - 235],
    SKIP: [W / 2 - 250, H - 120],
    REMOVE: [W / 2, H - 120],
    HINT: [W / 2 + 250, H - 120],
    PLAY: [W / 2, H / 2 + 35],
    CANCEL: [W / 2, H / 2 + 305],
    YES: [W / 2, H / 2 + 85],
    NO: [W / 2, H / 2 + 360],
  };
  for (let k = 1; k <= 4; k++) p[`ANSWER${k}`] = [W / 2, H - 700 + 150 * (k - 1)];
  return p;
}

/// The middle of an area of W x H units, where the dialogs' panels sit: [x, y, w, h].
export const middle = (W, H) => [W / 2 - 200, H / 2 - 200, 400, 400];

/// For each question 1..50: the right answer, a wrong one that remove leaves, and the removed one
/// (answer numbers 1..4), and where its hint goes (the offset from a quarter of the height).
export const bank = (() => {
  const entries = JSON.parse(readFileSync(`${REPO}/assets/questions.json`, 'utf8'));
  const byNumber = [];
  for (const e of entries) {
    const wrong = [1, 2, 3, 4].find((k) => k !== e.rightAnswer && k !== e.removedAnswer);
    byNumber[e.number] =
        {right: e.rightAnswer, wrong, removed: e.removedAnswer, hintOffset: e.hintOffset};
  }
  return byNumber;
})();
