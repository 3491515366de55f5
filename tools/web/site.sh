#!/usr/bin/env bash
# Assembles the static web site: our page, the compiled game, and the assets made fit for a
# phone's network.
#
#   tools/web/site.sh OUT_DIR WASM_DIR
#
# OUT_DIR gets the page files, zorelle.js and zorelle.wasm from WASM_DIR, assets/ (images
# re-encoded as WebP at their exact pixel size, everything else as it is), assets/files.json
# (what the page fetches), the web app manifest and its icons, and sw.js with the list of every
# file filled in. The same inputs give the same bytes.
#
# Images: each one takes the smallest encoding that keeps a PSNR of at least $FLOOR_DB against
# the original, measured the way it is seen (alpha images over black and over white, inside the
# drawn area). Opaque art tries lossy WebP at rising quality; art with alpha tries a 256-colour
# palette (pngquant) stored losslessly, then plain lossless. An image that gets no smaller is
# served as it is. Results are cached by source hash, so a rebuild only copies.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 OUT_DIR WASM_DIR" >&2
  exit 2
fi
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
OUT=$(realpath -m "$1")
WASM=$(realpath -m "$2")
PAGE="$ROOT/src/engine/backend/web/page"
ASSETS="$ROOT/assets"
ICON_SVG="$ROOT/tools/art/icon.svg"
CACHE="${SITE_CACHE:-$(dirname "$OUT")/site-cache}"
FLOOR_DB=42
# What a served font keeps: Basic Latin, Latin-1, the ligatures and letters of French names,
# typographic quotes and dashes, the ellipsis and the euro sign.
FONT_RANGES="U+0020-007E,U+00A0-00FF,U+0152-0153,U+0178,U+02C6,U+02DC,U+2010-2027,U+2030-203A,U+20AC,U+FB01-FB02"
# Colours of the title art's night sky, for the browser's chrome and the splash screen.
THEME=#0f0d31
ICON_BG=#15123a
# Bump when an encoding rule changes, so cached results are made again.
RECIPE="webp-2 floor=$FLOOR_DB $(cwebp -version 2>/dev/null) $(pngquant --version 2>/dev/null)"

missing=()
for tool in cwebp dwebp pngquant convert compare identify rsvg-convert sha256sum node pyftsubset; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "site.sh: missing ${missing[*]} (Debian packages: webp pngquant imagemagick librsvg2-bin fonttools python3-brotli nodejs)" >&2
  exit 1
fi
for f in "$WASM/zorelle.js" "$WASM/zorelle.wasm" "$WASM/poster_rules.js" "$PAGE/sw.js" "$ICON_SVG"; do
  [ -f "$f" ] || { echo "site.sh: missing $f" >&2; exit 1; }
done
mkdir -p "$CACHE"

hash_of() { sha256sum "$1" | cut -c1-64; }

# PSNR in dB of DECODED against ORIGINAL as the player sees it; 99 when identical.
psnr() { # ORIGINAL DECODED
  local tmp box worst=99 p bg
  tmp=$(mktemp -d)
  if [ "$(identify -format '%A' "$1")" = False ]; then
    p=$(compare -metric PSNR "$1" "$2" null: 2>&1 || true)
    worst=${p/inf/99}
  else
    box=$(convert "$1" -alpha extract -format '%@' info:)
    for bg in black white; do
      convert "$1" -background $bg -flatten -crop "$box" +repage "$tmp/a.png"
      convert "$2" -background $bg -flatten -crop "$box" +repage "$tmp/b.png"
      p=$(compare -metric PSNR "$tmp/a.png" "$tmp/b.png" null: 2>&1 || true)
      worst=$(awk -v a="${p/inf/99}" -v b="$worst" 'BEGIN { print (a < b) ? a : b }')
    done
  fi
  rm -rf "$tmp"
  printf '%s\n' "$worst"
}

passes() { awk -v p="$1" -v f="$FLOOR_DB" 'BEGIN { exit !(p >= f) }'; }

# Makes $CACHE/KEY.webp (or KEY.keep when the source is best served as it is) and KEY.txt, a
# line "PSNR encoding" for the figures.
encode_image() { # SOURCE KEY
  local src=$1 key=$2 tmp q p how=""
  tmp=$(mktemp -d)
  if [ "$(identify -format '%A' "$src")" = False ]; then
    for q in 70 75 80 85 90 95; do
      cwebp -quiet -m 6 -sharp_yuv -q $q "$src" -o "$tmp/out.webp"
      dwebp -quiet "$tmp/out.webp" -o "$tmp/out.png"
      p=$(psnr "$src" "$tmp/out.png")
      if passes "$p"; then how="lossy q$q"; break; fi
    done
  else
    pngquant --speed 1 --strip --force --output "$tmp/pal.png" 256 -- "$src"
    cwebp -quiet -lossless -z 9 "$tmp/pal.png" -o "$tmp/out.webp"
    dwebp -quiet "$tmp/out.webp" -o "$tmp/out.png"
    p=$(psnr "$src" "$tmp/out.png")
    passes "$p" && how="palette lossless"
  fi
  if [ -z "$how" ]; then
    cwebp -quiet -lossless -exact -z 9 "$src" -o "$tmp/out.webp"
    p=99 how="lossless"
  fi
  dwebp -quiet "$tmp/out.webp" -o "$tmp/check.png"
  if [ "$(identify -format '%wx%h' "$tmp/check.png")" != "$(identify -format '%wx%h' "$src")" ]; then
    echo "site.sh: $src changed size in WebP" >&2
    return 1
  fi
  if [ "$(stat -c %s "$tmp/out.webp")" -ge "$(stat -c %s "$src")" ]; then
    p=99 how="as it is"
    : >"$tmp/out.keep"
    mv "$tmp/out.keep" "$CACHE/$key.keep"
  else
    mv "$tmp/out.webp" "$CACHE/$key.webp"
  fi
  printf '%s %s\n' "$p" "$how" >"$CACHE/$key.txt"
  rm -rf "$tmp"
}

image_key() { printf '%s\n%s\n' "$RECIPE" "$(hash_of "$1")" | sha256sum | cut -c1-32; }

# --- Images: encode what the cache lacks, several at once. ---
jobs_max=$(nproc)
for src in "$ASSETS"/*.png "$ASSETS"/*.jpg; do
  key=$(image_key "$src")
  [ -f "$CACHE/$key.txt" ] && continue
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done
  encode_image "$src" "$key" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n; done

# --- Icons, made once per icon source. ---
icon_dir="$CACHE/icons-$(printf '%s\n%s %s\n' "$(hash_of "$ICON_SVG")" "$THEME" "$ICON_BG" |
  sha256sum | cut -c1-32)"
if [ ! -d "$icon_dir" ]; then
  tmp=$(mktemp -d)
  png_out=(-strip -define "png:exclude-chunks=date,time")
  rsvg-convert -w 192 -h 192 "$ICON_SVG" -o "$tmp/icon-192.png"
  rsvg-convert -w 512 -h 512 "$ICON_SVG" -o "$tmp/icon-512.png"
  # iOS rounds the corners itself with about the tile's own radius, so its icon is the tile
  # (240 of the drawing's 256 units) filling the square, on the sky's edge colour.
  rsvg-convert -w 192 -h 192 "$ICON_SVG" -o "$tmp/art.png"
  convert -size 180x180 "xc:$ICON_BG" "$tmp/art.png" -geometry -6-6 -composite \
    -alpha off "${png_out[@]}" "$tmp/apple-touch-icon.png"
  # Launchers cut a maskable icon to any shape that keeps the central circle of 80%: the tile
  # shrinks to 72% so the star and the Z stay inside it.
  rsvg-convert -w 368 -h 368 "$ICON_SVG" -o "$tmp/art.png"
  convert -size 512x512 "xc:$ICON_BG" "$tmp/art.png" -gravity center -composite \
    -alpha off "${png_out[@]}" "$tmp/icon-maskable-512.png"
  rm "$tmp/art.png"
  # A 256-colour palette makes them a third of the size, with no visible change at icon sizes.
  pngquant --speed 1 --strip --force --ext .png 256 -- "$tmp"/*.png
  mv "$tmp" "$icon_dir"
fi

# --- The site, put together beside the old one and swapped in whole. ---
NEW="$OUT.new"
rm -rf "$NEW"
mkdir -p "$NEW/assets" "$NEW/icons"
cp -R "$PAGE/." "$NEW/"
rm "$NEW/sw.js" # written below, with the file list filled in
cp "$WASM/zorelle.js" "$WASM/zorelle.wasm" "$NEW/"
cp "$icon_dir"/*.png "$NEW/icons/"

# name<TAB>served path, one line per game asset, for files.json.
entries="$NEW/.entries"
: >"$entries"
# The images' figures, for whoever tunes the encodings: bytes before and after, how, PSNR.
figures="$CACHE/figures.tsv"
printf 'image\tsource bytes\tserved bytes\tencoding\tPSNR dB\n' >"$figures.new"
for src in "$ASSETS"/*.png "$ASSETS"/*.jpg; do
  name=$(basename "$src")
  key=$(image_key "$src")
  if [ -f "$CACHE/$key.webp" ]; then
    served="${name%.*}.webp"
    cp "$CACHE/$key.webp" "$NEW/assets/$served"
  else
    served=$name
    cp "$src" "$NEW/assets/$served"
  fi
  printf '%s\tassets/%s\n' "$name" "$served" >>"$entries"
  read -r p how <"$CACHE/$key.txt"
  printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$(stat -c %s "$src")" \
    "$(stat -c %s "$NEW/assets/$served")" "$how" "$p" >>"$figures.new"
done
mv "$figures.new" "$figures"
mkdir -p "$NEW/assets/fonts"
# Each language the assets hold whole: its texts and its questions (English keeps questions.json).
languages=()
language_files=()
for texts in "$ASSETS"/texts-*.json; do
  code=${texts##*/texts-}
  code=${code%.json}
  bank="$ASSETS/questions-$code.json"
  [ "$code" = en ] && bank="$ASSETS/questions.json"
  if [ -f "$bank" ]; then
    languages+=("$code")
    language_files+=("$texts" "$bank")
  fi
done
for src in "$ASSETS"/*.mp3 "${language_files[@]}" "$ASSETS"/fonts/*; do
  rel=${src#"$ASSETS"/}
  case "$rel" in
    *.txt) cp "$src" "$NEW/assets/$rel" ;;  # the licences travel with the fonts
    *.ttf | *.otf)
      # Served as WOFF2 holding the Latin letters and punctuation every text of the game uses
      # (the whole file is mostly other scripts' glyphs): the same outlines, a fraction of the
      # bytes.
      served=${rel%.*}.woff2
      key="font-$(hash_of "$src")-$(printf '%s' "$FONT_RANGES" | sha256sum | cut -c1-16)"
      if [ ! -f "$CACHE/$key.woff2" ]; then
        # FFTM (the font editor's timestamps) would be dropped all the same, with a warning.
        pyftsubset "$src" --unicodes="$FONT_RANGES" --layout-features='*' --drop-tables+=FFTM \
          --flavor=woff2 --output-file="$CACHE/$key.woff2.part"
        mv "$CACHE/$key.woff2.part" "$CACHE/$key.woff2"
      fi
      cp "$CACHE/$key.woff2" "$NEW/assets/$served"
      printf '%s\tassets/%s\n' "$rel" "$served" >>"$entries"
      ;;
    *)
      cp "$src" "$NEW/assets/$rel"
      printf '%s\tassets/%s\n' "$rel" "$rel" >>"$entries"
      ;;
  esac
done

# The page's own texts in every language (texts.js, read before the game runs) and a web app
# manifest for each (the English one manifest.webmanifest, another manifest-LL.webmanifest).
THEME="$THEME" node - "$NEW" "${languages[@]}" <<'EOF'
const fs = require('fs');
const path = require('path');
const [dir, ...languages] = process.argv.slice(2);
const texts = {};
for (const code of languages) {
  const all = JSON.parse(fs.readFileSync(path.join(dir, `assets/texts-${code}.json`), 'utf8'));
  texts[code] = Object.fromEntries(
      Object.entries(all).filter(([k]) => k === 'gameName' || k.startsWith('page')));
  const theme = process.env.THEME;
  const manifest = {
    name: all.gameName,
    short_name: 'Zorelle',
    description: all.pageDescription,
    lang: code,
    start_url: code === 'en' ? '.' : `./?lang=${code}`,
    scope: '.',
    display: 'fullscreen',
    display_override: ['fullscreen', 'standalone'],
    orientation: 'portrait',
    theme_color: theme,
    background_color: theme,
    icons: [
      {src: 'icons/icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any'},
      {src: 'icons/icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any'},
      {src: 'icons/icon-maskable-512.png', sizes: '512x512', type: 'image/png',
       purpose: 'maskable'},
    ],
  };
  const name = code === 'en' ? 'manifest.webmanifest' : `manifest-${code}.webmanifest`;
  fs.writeFileSync(path.join(dir, name), JSON.stringify(manifest, null, 2) + '\n');
}
if (!texts.en) throw new Error('no English texts and questions in the assets');
fs.writeFileSync(path.join(dir, 'texts.js'),
                 "// Made by site.sh from assets/texts-*.json: the page's own texts.\n" +
                 `window.zorelleTexts = ${JSON.stringify(texts, null, 1)};\n`);
EOF

# The version: every file's content (sw.js as its template), so any change makes a new one.
version=$( (
  cd "$NEW"
  find . -type f ! -name .entries -print0 | LC_ALL=C sort -z | xargs -0 sha256sum
  cat "$PAGE/sw.js" "$ROOT/src/app/web/load_order.json" "$ROOT/src/app/web/title_layout.json" \
    "$WASM/poster_rules.js" | sha256sum
) | sha256sum | cut -c1-12)

node - "$NEW" "$version" "$PAGE/sw.js" "$ROOT/src/app/web/load_order.json" \
  "$ROOT/src/app/web/title_layout.json" "$WASM/poster_rules.js" <<'EOF'
// Writes assets/files.json and sw.js from the assembled files, and tells poster.js which images
// the title screen draws and where, and the game's rules for placing them (compiled to plain
// JavaScript), so that it asks for them and paints them before the game has started.
const fs = require('fs');
const path = require('path');
const [dir, version, template, orderFile, layoutFile, rulesFile] = process.argv.slice(2);
const files = {};
for (const line of fs.readFileSync(path.join(dir, '.entries'), 'utf8').split('\n')) {
  if (!line) continue;
  const [name, url] = line.split('\t');
  files[name] = {url, bytes: fs.statSync(path.join(dir, url)).size};
}
const sorted = Object.fromEntries(Object.keys(files).sort().map((k) => [k, files[k]]));
fs.unlinkSync(path.join(dir, '.entries'));
const order = JSON.parse(fs.readFileSync(orderFile, 'utf8'));
for (const [group, names] of Object.entries(order)) {
  for (const name of names) {
    if (!files[name]) throw new Error(`${orderFile}: ${group}: no asset ${name}`);
  }
}
fs.writeFileSync(path.join(dir, 'assets/files.json'),
                 JSON.stringify({version, order, files: sorted}, null, 1) + '\n');
// The title as the page paints it before the game runs: its images at both scales (an @2x file
// where there is one, else the base file) and where the game draws them.
const layout = JSON.parse(fs.readFileSync(layoutFile, 'utf8')).images;
if (layout.map((o) => o.image).sort().join() !== [...order.title].sort().join()) {
  throw new Error(`${layoutFile}: the title draws ${layout.map((o) => o.image)}, ` +
                  `${orderFile} says ${order.title}`);
}
const hiName = (n) => n.replace(/(\.[a-z]+)$/, '@2x$1');
const title = {
  lo: layout.map((o) => files[o.image].url),
  hi: layout.map((o) => (files[hiName(o.image)] || files[o.image]).url),
  places: layout.map(({alpha, cx, cy, w, h}) => ({alpha, cx, cy, w, h})),
  // Another language's art where it has its own (title-fr.png), else the same images.
  languages: {},
};
const variantName = (n, code) => n.replace(/(\.[a-z]+)$/, `-${code}$1`);
for (const texts of Object.keys(files).filter((n) => /^texts-[a-z]+\.json$/.test(n))) {
  const code = texts.slice(6, -5);
  if (code === 'en') continue;
  const own = (n) => files[variantName(n, code)] ? variantName(n, code) : n;
  title.languages[code] = {
    lo: layout.map((o) => files[own(o.image)].url),
    hi: layout.map((o) => (files[hiName(own(o.image))] || files[own(o.image)]).url),
  };
}
const posterFile = path.join(dir, 'poster.js');
let poster = fs.readFileSync(posterFile, 'utf8');
if (!/^( *var TITLE = ).*;$/m.test(poster)) throw new Error('poster.js: no place for TITLE');
poster = poster.replace(/^( *var TITLE = ).*;$/m, (_, head) => head + JSON.stringify(title) + ';');
const rules = fs.readFileSync(rulesFile, 'utf8').trim();
if (!/^var posterRules=/.test(rules)) throw new Error(`${rulesFile}: not the poster's rules`);
if (!/^ *var posterRules = null;$/m.test(poster)) throw new Error('poster.js: no place for its rules');
poster = poster.replace(/^ *var posterRules = null;$/m, () => rules + ';');
fs.writeFileSync(posterFile, poster);

const list = [];
(function walk(rel) {
  for (const e of fs.readdirSync(path.join(dir, rel), {withFileTypes: true})) {
    const p = rel ? rel + '/' + e.name : e.name;
    if (e.isDirectory()) walk(p);
    else list.push(p);
  }
})('');
list.sort();
let sw = fs.readFileSync(template, 'utf8');
const fill = (re, value) => {
  if (!re.test(sw)) throw new Error('sw.js: no place for ' + re);
  sw = sw.replace(re, (_, head) => head + value + ';');
};
fill(/^(self\.__SITE_VERSION = ).*;$/m, JSON.stringify(version));
fill(/^(self\.__SITE_FILES = ).*;$/m, JSON.stringify(list, null, 1));
// What a launch needs up to the title: the page, the code and every asset it reads before the
// title shows (its pictures at both scales, the bank, the click). Kept first, so that a phone
// that leaves soon after the title still launches offline.
const beforeTitle = new Set(['assets/files.json', ...title.lo, ...title.hi,
                             ...Object.values(title.languages).flatMap((l) => [...l.lo, ...l.hi]),
                             ...order.beforeTitle.map((n) => files[n].url),
                             // every language's texts and questions: the player's may change
                             ...Object.keys(files)
                                 .filter((n) => /^(texts|questions)(-[a-z]+)?\.json$/.test(n))
                                 .map((n) => files[n].url)]);
const core = list.filter((f) => !f.startsWith('assets/') || beforeTitle.has(f));
fill(/^(self\.__SITE_CORE = ).*;$/m, JSON.stringify(core, null, 1));
fs.writeFileSync(path.join(dir, 'sw.js'), sw);
EOF

# The served fonts are cut down to FONT_RANGES: every character of every served text must have
# stayed in each of them, or the browser draws it in a font of its own.
node "$ROOT/tools/web/served_glyphs.mjs" "$NEW"

rm -rf "$OUT.old"
[ -e "$OUT" ] && mv "$OUT" "$OUT.old"
mv "$NEW" "$OUT"
rm -rf "$OUT.old"
echo "site.sh: $OUT (version $version, $(du -sb "$OUT" | cut -f1) bytes)"
