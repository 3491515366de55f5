#!/usr/bin/env bash
# Opens the game in a window on the X display already set (tools/xvfb_window.sh) and checks that
# the window carries the game's icon for the desktop (_NET_WM_ICON: 64 by 64 pixels).
#   tests/window/icon_check.sh ZORELLE DATA_DIR
set -euo pipefail
zorelle=$1
data=$2
"$zorelle" --data-dir "$data" --size 450x800 &
game=$!
trap 'kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true' EXIT
icon=""
for _ in $(seq 100); do
  icon=$(xprop -name "Zorelle Trivia" _NET_WM_ICON 2>/dev/null | head -c 300) || true
  case $icon in *"="*) break ;; esac
  sleep 0.1
done
case $icon in
  *"Icon (64 x 64)"*) echo "icon_check: the window has the 64x64 icon" ;;
  *) echo "icon_check: no icon on the window: ${icon:-no window}" >&2; exit 1 ;;
esac
