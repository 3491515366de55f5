#!/usr/bin/env bash
# Shows every question as a player sees it after remove and hint, for whoever edits the bank:
#   [BANK=questions-fr.json] tools/bank_shots.sh [BUILD_DIR [OUT_DIR [SIZE...]]]
# (sizes default to 390x844 and 320x568) writes OUT_DIR/SIZE/qNN.png, one per entry, by playing
# the headless game up to it; BANK, a bank file in assets/, is played in place of questions.json.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/zorelle"
out="${2:-build/bank-shots}"
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(390x844 320x568)
# The right answers in order, each the key that presses it.
bank="${BANK:-questions.json}"
mapfile -t rights < <(grep -o '"rightAnswer": *[1-4]' "assets/$bank" | grep -o '[1-4]$')
data=$(mktemp -d)
assets=$(mktemp -d)
trap 'rm -rf "$data" "$assets"' EXIT
# The game's assets as they are, but for the bank.
cp -rs "$PWD/assets/." "$assets/"
rm "$assets/questions.json"
cp "assets/$bank" "$assets/questions.json"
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
    } | "$bin" --headless --size "$size" --seed 7 --data-dir "$data" --assets "$assets" \
      --script - >/dev/null
  done
  echo "wrote $out/$size/q01.png to q${#rights[@]}.png"
done
