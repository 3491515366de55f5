#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, and any named as arguments
# (e.g. the packaging tools), where any is missing.
set -euo pipefail
exec "$(dirname "$0")/install-missing.sh" cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev \
  libsdl2-ttf-dev libsdl2-mixer-dev libspeechd-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev xdg-utils ninja-build \
  xvfb x11-utils xdotool "$@"
