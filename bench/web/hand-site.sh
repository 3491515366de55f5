#!/usr/bin/env bash
# Assembles a bare site for the figures when tools/web/site.sh is not there: our page, the
# compiled game and the assets as they are, with assets/files.json listing every asset.
#   bench/web/hand-site.sh OUT_DIR WASM_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath -m "$1")"
wasm="$(realpath -m "$2")"
rm -rf "$out"
mkdir -p "$out"
cp -r "$root/src/engine/backend/web/page/." "$out/"
cp "$wasm/zorelle.js" "$wasm/zorelle.wasm" "$out/"
cp -r "$root/assets" "$out/assets"
node -e '
  const fs = require("fs"), path = require("path");
  const dir = process.argv[1], files = {};
  (function walk(rel) {
    for (const e of fs.readdirSync(path.join(dir, rel), {withFileTypes: true})) {
      const name = rel ? rel + "/" + e.name : e.name;
      if (e.isDirectory()) walk(name);
      else files[name] = {url: "assets/" + name, bytes: fs.statSync(path.join(dir, name)).size};
    }
  })("");
  fs.writeFileSync(path.join(dir, "files.json"), JSON.stringify({version: "dev", files}));
' "$out/assets"
