#!/usr/bin/env bash
# Regenerates the README's screenshots with the headless game: tools/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/zorelle"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# 450x800 is 800x1423 content units; the right answer of question 1 is the second button.
# A button takes no press in its first 450 ms on screen (a tap meant for the screen before), so
# each press waits that long after its screen appears.
"$bin" --headless --size 450x800 --seed 7 --data-dir "$data" --script - >/dev/null <<'SCRIPT'
shot docs/title.png
tap 400 1226
wait 200
shot docs/question.png
wait 500
tap 650 1303          # hint
tap 400 723           # a wrong answer
shot docs/wrong.png
tap 400 873           # ...and the right one is still disabled; remove clears the overlay
tap 400 1303
tap 400 873
wait 1050
shot docs/celebration.png
SCRIPT
echo "wrote docs/title.png docs/question.png docs/wrong.png docs/celebration.png"
