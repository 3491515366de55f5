#!/usr/bin/env bash
# Fails, naming each place, when a C++ file under src, tests, bench or tools is not formatted as
# .clang-format says. Fix with: clang-format -i FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench tools -name node_modules -prune -o -type f \
  \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' \) -print0 |
  xargs -0 clang-format --dry-run --Werror
