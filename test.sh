#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh             the desktop build in build/ (CTest), then the web build in build-web/site/
#                         and its browser tests in Chromium
#   ./test.sh --sanitize  the desktop tests under AddressSanitizer and UndefinedBehaviorSanitizer,
#                         in build-asan/
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
dir=build
# Each library compiles in batches of files, which read the same headers once; the package
# check (tools/package_check.sh) still compiles every file on its own.
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON)
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  dir=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DZORELLE_SANITIZE=ON -DZORELLE_BENCH=OFF -DCMAKE_UNITY_BUILD=ON)
fi
# Ninja, for a new build folder: it compiles a layer's batches while the layers below are still
# being compiled, where make would wait for each library in turn.
[ -f "$dir/CMakeCache.txt" ] || flags+=(-G Ninja)
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# What the system's D-Bus and graphics libraries keep to the end is theirs, not a leak of ours.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
[ "$sanitize" = 1 ] && exit 0

tools/web/build.sh
# playwright-core, as the lock file pins it; it drives Debian's Chromium and downloads nothing.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
node tests/web/run.mjs
