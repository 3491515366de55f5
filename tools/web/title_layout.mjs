#!/usr/bin/env node
// Writes src/app/web/title_layout.json: where the title screen draws its images, as the headless
// game reports them, so that the web page can paint the same title before the game's code has
// arrived. Every place and size on the title is a + b * content width + c * content height; the
// game is dumped on three content areas to read a, b and c. The desktop test WebTitleLayout
// checks the file against the game on screens of other shapes, by the game's own content area.
//
//   tools/web/title_layout.mjs [BUILD/zorelle]      (default: build/zorelle)
import {execFileSync} from 'node:child_process';
import {writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const game = path.resolve(process.argv[2] || path.join(root, 'build/zorelle'));
const out = path.join(root, 'src/app/web/title_layout.json');

// What the title draws on a screen of this size (in pixels, content units for these sizes).
function drawn(w, h) {
  const text = execFileSync(game, ['--headless', '--size', `${w}x${h}`, '--script', '-'],
                            {input: 'dump\n', encoding: 'utf8'});
  return text.split('\n')
      .filter((l) => l.startsWith('dump: '))
      .map((l) => JSON.parse(l.slice(6)))
      .filter((o) => o.image && o.visible && o.alpha > 0)
      .map(({image, alpha, x, y, w, h}) => ({image, alpha, cx: x, cy: y, w, h}));
}

// Content areas 800 x 1200, 800 x 1732 and 900 x 1200: each pixel is one unit.
const base = drawn(800, 1200), tall = drawn(800, 1732), wide = drawn(900, 1200);
const KEYS = ['cx', 'cy', 'w', 'h'];
const images = base.map((o, i) => {
  const entry = {image: o.image, alpha: o.alpha};
  for (const k of KEYS) {
    const perW = (wide[i][k] - o[k]) / 100, perH = (tall[i][k] - o[k]) / 532;
    entry[k] = [o[k] - 800 * perW - 1200 * perH, perW, perH];
  }
  return entry;
});

const file = {
  about: 'Made by tools/web/title_layout.mjs from the headless game: the title screen\'s images ' +
      'bottom to top, each centre and size as [a, b, c] = a + b * content width + c * content height.',
  images,
};
// One image a line, so that a change of layout reads as a change of that image's line.
writeFileSync(out, '{\n "about": ' + JSON.stringify(file.about) + ',\n "images": [\n' +
                       images.map((o) => '  ' + JSON.stringify(o)).join(',\n') + '\n ]\n}\n');
console.log(`title_layout: ${path.relative(root, out)}`);
