#!/usr/bin/env bash
# Builds the web version if needed, measures its figures in headless Chromium (about eight
# minutes) and prints one table, also written to BUILD_DIR/bench/figures.md.
#   bench/web/run.sh [BUILD_DIR] [--runs N] [--rounds R] [--only 1,2,...]
# BUILD_DIR: default build-web/ of this checkout (a MinSizeRel build). --runs: cold loads a side
# for the start-up time (9); --rounds: rounds played for the memory figure (3); --only: steps.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-web"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build="$(realpath -m "$1")"
  shift
fi
cd "$root"

# Timings of a debug build say nothing about the game.
optimised='^CMAKE_BUILD_TYPE:STRING=(MinSizeRel|Release)$'
if [ -f "$build/CMakeCache.txt" ] && ! grep -qE "$optimised" "$build/CMakeCache.txt"; then
  echo "bench/web/run.sh: $build is not a MinSizeRel or Release build; give another folder" >&2
  exit 2
fi
tools/web/install-deps.sh
[ -d node_modules/playwright-core ] || npm ci --silent

# The site as it is published: tools/web/site.sh's encodings, manifest and service worker.
if [ "$build" = "$root/build-web" ]; then
  tools/web/build.sh >/dev/null
else
  # Debian's emscripten finds its JavaScript modules only in NODE_PATH; its cache is frozen.
  (export NODE_PATH=/usr/share/nodejs
   unset EM_CACHE
   if [ ! -f "$build/CMakeCache.txt" ]; then
     emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
   fi
   cmake --build "$build" -j"$(nproc)" --target zorelle >/dev/null
   tools/web/site.sh "$build/site" "$build" >/dev/null)
fi

node bench/web/figures.mjs "$build/site" "$build/bench/figures.md" "$@"
