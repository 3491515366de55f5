#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
#   ./run.sh [ARGS]   the desktop game in a window
#   ./run.sh --web    the web version, built into build-web/site/ and served at
#                     http://127.0.0.1:8080/ (Ctrl+C stops the server)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  tools/web/build.sh
  exec node tools/web/serve.mjs --root build-web/site --port 8080
fi
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zorelle
exec build/zorelle "$@"
