// Proves that the fonts a site serves draw every character of the texts it serves: each
// language's catalogue (`texts-LL.json`, every string however deep) and its bank (prompts,
// answers, hints). site.sh serves the fonts cut down to a few ranges of characters, so a
// character the source fonts have (which bank_fit checks) may still be missing from what a
// phone is given, and the browser would draw it in another font.
//
//   node tools/web/served_glyphs.mjs SITE_DIR
//
// Prints one `glyphs:` line per font and missing character, naming the first text that uses
// it, and exits 1; else one line saying how many characters and fonts were checked. The fonts'
// character maps are read with fontTools' ttx, which reads WOFF2 as well as TrueType.
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const FONT = /^fonts\/.*\.(woff2?|ttf|otf)$/i;
const TEXTS = /^texts-[a-z]+\.json$/;
const BANK = /^questions(-[a-z]+)?\.json$/;

/// Every string under value, with its path of keys from where.
function* strings(value, where) {
  if (typeof value === 'string') {
    yield {where, text: value};
  } else if (Array.isArray(value)) {
    for (let i = 0; i < value.length; i++) yield* strings(value[i], `${where}[${i}]`);
  } else if (value && typeof value === 'object') {
    for (const [k, v] of Object.entries(value)) yield* strings(v, `${where}.${k}`);
  }
}

/// The texts a served file holds for the game to draw.
function textsOf(name, json) {
  if (TEXTS.test(name)) return [...strings(json, name)];
  return json.flatMap((e) => [
    {where: `${name} entry ${e.number}: prompt`, text: e.prompt},
    ...e.answerTexts.map((a, i) => ({where: `${name} entry ${e.number}: answerTexts[${i + 1}]`,
                                     text: a})),
    {where: `${name} entry ${e.number}: hintText`, text: e.hintText},
  ]);
}

/// The characters a font file maps to a glyph, from every one of its character maps.
export function charactersOf(file) {
  const xml = execFileSync('ttx', ['-q', '-t', 'cmap', '-o', '-', file],
                           {encoding: 'utf8', maxBuffer: 64 << 20});
  return new Set([...xml.matchAll(/<map code="0x([0-9a-f]+)"/gi)].map((m) => parseInt(m[1], 16)));
}

const SPACES = (c) => c === 0xa0 || (c >= 0x2000 && c <= 0x200b) || c === 0x202f;
const hex = (c) => 'U+' + c.toString(16).toUpperCase().padStart(4, '0');

/// What site (a folder as site.sh makes it) lacks: {missing: lines, characters, fonts}.
export function servedGlyphs(site) {
  const {files} = JSON.parse(readFileSync(path.join(site, 'assets/files.json'), 'utf8'));
  const firstUse = new Map();
  for (const [name, {url}] of Object.entries(files)) {
    if (!TEXTS.test(name) && !BANK.test(name)) continue;
    const json = JSON.parse(readFileSync(path.join(site, url), 'utf8'));
    for (const t of textsOf(name, json)) {
      for (const ch of t.text) {
        const c = ch.codePointAt(0);
        if (c >= 0x20 && !firstUse.has(c)) firstUse.set(c, t);
      }
    }
  }
  const fonts = Object.entries(files).filter(([name]) => FONT.test(name)).map(([, f]) => f.url);
  const missing = [];
  for (const url of fonts) {
    const has = charactersOf(path.join(site, url));
    for (const c of [...firstUse.keys()].sort((a, b) => a - b)) {
      if (has.has(c)) continue;
      const t = firstUse.get(c);
      // The character itself too, where printing it shows something.
      const shown = SPACES(c) ? '' : ` “${String.fromCodePoint(c)}”`;
      missing.push(`glyphs: ${url} lacks ${hex(c)}${shown}, first in ${t.where}: “${t.text}”`);
    }
  }
  return {missing, characters: firstUse.size, fonts};
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (process.argv.length !== 3) {
    console.error('usage: served_glyphs.mjs SITE_DIR');
    process.exit(2);
  }
  const {missing, characters, fonts} = servedGlyphs(process.argv[2]);
  for (const line of missing) console.log(line);
  if (!fonts.length) console.log('glyphs: the site serves no font');
  if (missing.length || !fonts.length) process.exit(1);
  console.log(`glyphs: all ${characters} characters of the served texts in each of ${
      fonts.length} served fonts (${fonts.join(', ')})`);
}
