#!/usr/bin/env bash
# Shows every question as a player sees it after remove and hint, for whoever edits the bank:
#   tools/bank_shots.sh [BUILD_DIR [OUT_DIR [SIZE...]]]   (sizes default to 390x844 and 320x568)
# writes OUT_DIR/SIZE/qNN.png, one per entry, by playing the headless game up to it.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/zorelle"
out="${2:-build/bank-shots}"
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(390x844 320x568)
# The right answers in order, each the key that presses it.
mapfile -t rights < <(grep -o '"rightAnswer": *[1-4]' assets/questions.json | grep -o '[1-4]$')
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for size in "${sizes[@]}"; do
  mkdir -p "$out/$size"
  for ((n = 1; n <= ${#rights[@]}; n++)); do
    rm -rf "${data:?}"/*  # every run starts with full lifeline counts
    {
      echo "key enter"
      echo "wait 1200"
      for ((q = 1; q < n; q++)); do
        printf 'key %s\nwait 2600\nkey enter\nwait 1200\n' "${rights[q - 1]}"
      done
      printf 'key r\nwait 400\nkey h\nwait 600\nshot %s/%s/q%02d.png\n' "$out" "$size" "$n"
    } | "$bin" --headless --size "$size" --seed 7 --data-dir "$data" --script - >/dev/null
  done
  echo "wrote $out/$size/q01.png to q${#rights[@]}.png"
done
