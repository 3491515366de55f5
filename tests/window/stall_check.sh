#!/usr/bin/env bash
# A double click on NEXT with the game stopped between its two clicks (SIGSTOP, then SIGCONT):
# the second click, made within the next question's first moments but handed over only once the
# game runs again, must answer nothing. Opens the game on the X display already set
# (tools/xvfb_window.sh) and plays it with xdotool, in real time.
#   tests/window/stall_check.sh ZORELLE DATA_DIR
set -euo pipefail
zorelle=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out="$data/out.txt"
"$zorelle" --data-dir "$data" --size 450x800 --trace >"$out" 2>&1 &
game=$!
trap 'kill -CONT "$game" 2>/dev/null; kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true' EXIT
fail() {
  echo "stall_check: $*; the game printed:" >&2
  cat "$out" >&2
  exit 1
}
# Waits (up to 10 s) until the game has printed a line matching $1.
await() {
  for _ in $(seq 200); do
    grep -q -- "$1" "$out" && return 0
    sleep 0.05
  done
  fail "no line $1"
}
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "Zorelle Trivia" 2>/dev/null | head -n1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window"
await '^trace: say "Zorelle Trivia"'
sleep 1  # the window mapped and drawn
# Window points of content points: a 450x800 window shows a content area of 800x1423 units at
# 800/1423 pixels a unit (the rule of src/app/config.cpp), centred.
point() {
  awk -v x="$1" -v y="$2" 'BEGIN { s = 800 / 1423; printf "%d %d", 225 + (x - 400) * s, y * s }'
}
click() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(point "$1" "$2") click 1
}
click 400 1226  # START
await '^trace: scene ques1 fade 200'
sleep 1
click 400 873  # question 1's right answer, the second
await '^trace: say "Next is ready."'
# NEXT, at (400, 1188), lies over the fourth answer of the next question. Two clicks 600 ms
# apart (after the 500 ms fade, inside the answers' first 450 ms); the game is stopped once it
# has taken the first, and goes on 2 s later.
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(point 400 1188) click 1 sleep 0.6 click 1 &
clicks=$!
for _ in $(seq 100); do
  grep -q '^trace: scene ques2 fade 500' "$out" && break
  sleep 0.005
done
kill -STOP "$game"
grep -q '^trace: scene ques2 fade 500' "$out" || fail "the game had not taken the first click"
wait "$clicks"
sleep 1.4
kill -CONT "$game"
await '^trace: scene ques2 fade 500'
sleep 1.5
after=$(sed -n '/^trace: scene ques2 fade 500/,$p' "$out")
case $after in
  *"trace: sound click"* | *"Incorrect answer"* | *"level: "*)
    fail "the second click answered question 2" ;;
esac
# The game still takes a click once the question has been seen: its fourth answer is wrong.
xdotool click 1
await 'Incorrect answer'
echo "stall_check: the click made while the game was stopped answered nothing"
