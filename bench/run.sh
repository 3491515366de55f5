#!/usr/bin/env bash
# Builds the benchmarks if needed, runs them all (about two minutes) and prints one table.
#   bench/run.sh [BUILD_DIR]    default: build/ of this checkout (an optimised, unsanitised build)
# The table is also written to BUILD_DIR/bench-results.md. Needs Xvfb, xdotool and xdpyinfo;
# installs them with apt-get when run as root.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"

# Timings of a debug or sanitised build say nothing about the game.
if [ -f "$build/CMakeCache.txt" ]; then
  if grep -qE '^CMAKE_BUILD_TYPE:STRING=Debug$|^ZORELLE_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt"; then
    echo "bench/run.sh: $build is a debug or sanitised build; give another folder" >&2
    exit 2
  fi
  cmake -S "$root" -B "$build" -DZORELLE_BENCH=ON >/dev/null
else
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORELLE_BENCH=ON >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target zorelle bench_frame bench_round bench_window >/dev/null

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v xdpyinfo >/dev/null || missing+=(x11-utils)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y "${missing[@]}" >/dev/null
  else
    echo "bench/run.sh: please install ${missing[*]}" >&2
    exit 2
  fi
fi

out="$(mktemp -d)"
xpid=""
cleanup() {
  if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT

# A private X server, big enough for a 1080x1920 window; -noreset keeps it up between clients.
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -noreset -nolisten tcp -screen 0 1200x2000x24 >"$out/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

b="$build/bench"
step() { echo "bench: $1" >&2; }
step "1. heaviest frame (750x1334 and 1080x1920)"
"$b/bench_frame" 120 >"$out/1"
step "6. headless round"
"$b/bench_round" speed 5 >"$out/6"
# Memory takes longest and is not timed, so it runs beside the measurements that are not timed
# either: decodes, and idle, which counts only the CPU time of its own processes.
step "5. memory over 1000 rounds (in the background), 4. decodes, 2. idle in a window"
"$b/bench_round" memory 1000 360x640 >"$out/5" &
mpid=$!
"$b/bench_round" decodes >"$out/4"
DISPLAY="$display" "$b/bench_window" idle 10 >"$out/2"
wait "$mpid"
step "3. start-up in a window"
DISPLAY="$display" "$b/bench_window" startup 10 >"$out/3"

{
  printf '| %-40s | %14s | %14s | %7s | %-22s | %-4s |\n' benchmark game floor ratio goal met
  dashes() { printf -- '-%.0s' $(seq "$1"); }
  printf '|%s|%s:|%s:|%s:|%s|%s|\n' "$(dashes 42)" "$(dashes 15)" "$(dashes 15)" "$(dashes 8)" "$(dashes 24)" "$(dashes 6)"
  cat "$out"/{1,2,3,4,5,6} | grep '^|' || true
  echo
  cat "$out"/{1,2,3,4,5,6} | grep '^note:' | sed 's/^note: /- /' || true
  echo
  echo "- machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'); $(date -u +%Y-%m-%d)"
} | tee "$build/bench-results.md"
