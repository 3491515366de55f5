// 1. The compiled game's download: zorelle.wasm and zorelle.js, gzip -9.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {kb, row} from '../table.mjs';

export function sizes({site}) {
  const gz = (name) => zlib.gzipSync(fs.readFileSync(path.join(site, name)), {level: 9}).length;
  const wasm = gz('zorelle.wasm'), js = gz('zorelle.js');
  const total = wasm + js;
  return {
    rows: [row('1. wasm + js, gzip -9', total, null, kb, '< 200 KB', total < 200 * 1024)],
    notes:
        [`sizes: zorelle.wasm ${kb(wasm)} and zorelle.js ${kb(js)} gzipped ` +
         `(raw ${kb(fs.statSync(path.join(site, 'zorelle.wasm')).size)} and ` +
         `${kb(fs.statSync(path.join(site, 'zorelle.js')).size)}); boot.js ${kb(gz('boot.js'))} ` +
         'gzipped comes on top'],
  };
}
