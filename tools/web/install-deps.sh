#!/usr/bin/env bash
# Installs the Debian packages the web build and its browser tests need, where any is missing.
set -euo pipefail
packages=(cmake make nlohmann-json3-dev emscripten node-acorn chromium webp pngquant librsvg2-bin
          imagemagick fonttools python3-brotli)
# Node.js and npm may come from elsewhere than Debian; take Debian's only where there are none.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
exec "$(dirname "$0")/../install-missing.sh" "${packages[@]}"
