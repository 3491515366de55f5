#!/usr/bin/env bash
# Builds the web version into build-web/site/: the game compiled to WebAssembly, our page, and
# the assets made fit for a phone's network.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/install-deps.sh
# Debian's emscripten finds its JavaScript modules only here; its cache is prebuilt and frozen.
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
if [ ! -f build-web/CMakeCache.txt ]; then
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
fi
cmake --build build-web -j"$(nproc)" --target zorelle
tools/web/site.sh build-web/site build-web
