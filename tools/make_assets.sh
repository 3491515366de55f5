#!/usr/bin/env bash
# Builds every image and sound in assets/, and the desktop icons in packaging/icons/, from the
# sources in tools/art/.
#
#   bash tools/make_assets.sh
#
# Images: SVG -> rsvg-convert -> ImageMagick (strip, optimise, JPEG encode).
#   Each image gets a base file (1 pixel per content unit) and an @2x file at
#   exactly double the pixel size, both rendered straight from the vector source.
# Sounds: synthesised with sox (fixed random seed, so repeatable) and encoded
#   with lame.
#
# Re-running it rewrites the same bytes. Missing tools and fonts are installed
# with apt-get (Debian/Ubuntu).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ART="$ROOT/tools/art"
OUT="$ROOT/assets"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

log() { printf '%s\n' "$*" >&2; }

# --------------------------------------------------------------------------
# Tools and fonts
# --------------------------------------------------------------------------

need_pkgs=()
need() { # command package
    command -v "$1" >/dev/null 2>&1 || need_pkgs+=("$2")
}
need rsvg-convert librsvg2-bin
need convert imagemagick
need sox sox
need lame lame
need python3 python3
need fc-list fontconfig

have_font() { command -v fc-list >/dev/null 2>&1 && fc-list : family | grep -qi "$1"; }
have_font "Cherry Bomb" || need_pkgs+=(fonts-cherrybomb)
have_font "Lobster Two" || need_pkgs+=(fonts-lobster)

if ((${#need_pkgs[@]})); then
    log "installing: ${need_pkgs[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || { log "need root (or sudo) to install ${need_pkgs[*]}"; exit 1; }
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get install -y --no-install-recommends "${need_pkgs[@]}" ||
        { "${sudo[@]}" apt-get update && "${sudo[@]}" apt-get install -y --no-install-recommends "${need_pkgs[@]}"; }
    fc-cache -f >/dev/null 2>&1 || true
fi
for font in "Cherry Bomb" "Lobster Two"; do
    have_font "$font" || { log "font '$font' is still missing"; exit 1; }
done

mkdir -p "$OUT"

# --------------------------------------------------------------------------
# Images
# --------------------------------------------------------------------------

# The stage backdrop and the portraits are generated SVG; refresh them first.
python3 -B "$ART/scenes.py" "$ART"

# ImageMagick would otherwise stamp the current time into every PNG.
# shellcheck disable=SC2054 # the commas belong to one ImageMagick argument
PNG_OPTS=(-strip -define png:exclude-chunks=date,time,tEXt,zTXt
          -define png:compression-level=9 -define png:compression-filter=5
          -define png:compression-strategy=1)

svg_to_png() { # svg w h out.png [PNG32|PNG24]
    local svg=$1 w=$2 h=$3 out=$4 fmt=${5:-PNG32}
    rsvg-convert -w "$w" -h "$h" "$svg" -o "$WORK/r.png"
    convert "$WORK/r.png" -depth 8 "${PNG_OPTS[@]}" "$fmt:$WORK/o.png"
    mv "$WORK/o.png" "$out"
}

svg_to_jpg() { # svg w h out.jpg [grain]
    # A little seeded grain keeps big soft gradients from banding in JPEG.
    local svg=$1 w=$2 h=$3 out=$4 grain=${5:-0}
    local noise=()
    [ "$grain" = 0 ] || noise=(-seed 7 -attenuate "$grain" +noise Gaussian)
    rsvg-convert -w "$w" -h "$h" "$svg" -o "$WORK/r.png"
    convert "$WORK/r.png" -background white -alpha remove -alpha off "${noise[@]}" -strip \
        -sampling-factor 2x2 -quality 85 -interlace none "$WORK/o.jpg"
    mv "$WORK/o.jpg" "$out"
}

# name  width  height  kind  [JPEG grain]
images=(
    "startPage     800 1420 PNG24"
    "title         800 1420 PNG32"
    "start         400  120 PNG32"
    "email          70   70 PNG32"
    "text           70   70 PNG32"
    "template      700  100 PNG32"
    "skips         100  100 PNG32"
    "removes       100  100 PNG32"
    "hints         100  100 PNG32"
    "next1         420  130 PNG32"
    "Star-Active   240  240 PNG32"
    "Star-Inactive 240  240 PNG32"
    "env1          800 1420 JPEG 0.15"
    "quillo1       800 1420 JPEG"
    "quillo2       800 1420 JPEG"
    "quillo3       800 1420 JPEG"
    "quillo4       800 1420 JPEG"
    "quillo5       800 1420 JPEG"
)

for row in "${images[@]}"; do
    read -r name w h kind grain <<<"$row"
    svg="$ART/$name.svg"
    log "image  $name (${w}x${h} and @2x)"
    if [ "$kind" = JPEG ]; then
        svg_to_jpg "$svg" "$w" "$h" "$OUT/$name.jpg" "${grain:-0}"
        svg_to_jpg "$svg" $((w * 2)) $((h * 2)) "$OUT/$name@2x.jpg" "${grain:-0}"
    else
        svg_to_png "$svg" "$w" "$h" "$OUT/$name.png" "$kind"
        svg_to_png "$svg" $((w * 2)) $((h * 2)) "$OUT/$name@2x.png" "$kind"
    fi
done

# The art of another language: the images whose words are drawn (START, NEXT, the title's
# banner) again with that language's words, from the catalogue assets/texts-LL.json (artStart,
# artNext, artTagline), as NAME-LL.png beside NAME.png; the game takes them in that language.
# name  width  height  kind  English words
worded=(
    "start 400  120 PNG32 START"
    "next1 420  130 PNG32 NEXT"
    "title 800 1420 PNG32 How well do you know her?"
)
worded_keys=(artStart artNext artTagline)
for texts in "$OUT"/texts-*.json; do
    code=${texts##*/texts-}
    code=${code%.json}
    [ "$code" = en ] && continue
    for i in "${!worded[@]}"; do
        read -r name w h kind english <<<"${worded[$i]}"
        words=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' \
            "$texts" "${worded_keys[$i]}")
        python3 - "$ART/$name.svg" "$english" "$words" "$WORK/$name-$code.svg" <<'PY'
import sys
from xml.sax.saxutils import escape
src, english, words, out = sys.argv[1:]
svg = open(src, encoding='utf-8').read()
old = '>' + escape(english) + '<'
if old not in svg:
    sys.exit(f'{src}: no text {english!r} to put {words!r} in place of')
open(out, 'w', encoding='utf-8').write(svg.replace(old, '>' + escape(words) + '<'))
PY
        log "image  $name-$code (${w}x${h} and @2x)"
        svg_to_png "$WORK/$name-$code.svg" "$w" "$h" "$OUT/$name-$code.png" "$kind"
        svg_to_png "$WORK/$name-$code.svg" $((w * 2)) $((h * 2)) "$OUT/$name-$code@2x.png" "$kind"
    done
done

# The desktop icon, for the package (packaging/icons/): the sizes desktops ask for, and a
# scalable copy whose letter is drawn as outlines, so it looks the same without the font.
ICONS="$ROOT/packaging/icons"
for size in 48 64 128 256 512; do
    log "image  icon (${size}x${size})"
    mkdir -p "$ICONS/${size}x${size}"
    svg_to_png "$ART/icon.svg" "$size" "$size" "$ICONS/${size}x${size}/zorelle.png"
done
log "image  icon (scalable)"
mkdir -p "$ICONS/scalable"
rsvg-convert -f svg "$ART/icon.svg" -o "$ICONS/scalable/zorelle.svg"

# --------------------------------------------------------------------------
# Sounds
# --------------------------------------------------------------------------

RATE=44100
SOX=(sox -R -q) # -R: same "random" noise on every run
F32=(-e floating-point -b 32) # work in float so nothing clips between steps
S16=(-e signed-integer -b 16) # what lame is given

encode_mp3() { # in.wav out.mp3
    lame --quiet --noreplaygain -h -b 128 --resample 44.1 "$1" "$WORK/o.mp3"
    mv "$WORK/o.mp3" "$2"
}

# Click: a tiny noise transient on top of a fast-falling tone, ~40 ms, starting
# at full level on the first sample.
log "sound  click"
"${SOX[@]}" -r $RATE -c 1 -n "${F32[@]}" "$WORK/click_tone.wav" synth 0.040 sine 2600-1500 \
    fade l 0 0.040 0.038
"${SOX[@]}" -r $RATE -c 1 -n "${F32[@]}" "$WORK/click_tick.wav" synth 0.006 whitenoise \
    gain -8 highpass 2500 fade l 0 0.006 0.006 pad 0 0.034
"${SOX[@]}" -m -v 0.5 "$WORK/click_tone.wav" -v 0.8 "$WORK/click_tick.wav" "${S16[@]}" "$WORK/click.wav" \
    gain -n -1
encode_mp3 "$WORK/click.wav" "$OUT/click.mp3"

# Cheers: ~4 s of crowd. Band-limited noise is the roar of the room, a dozen
# swooping "woo"s on formant filters are the voices, a handful of clappers and
# two whistles sit on top, and the whole thing swells in and dies away.
log "sound  cheers"
LEN=4.2
# With -R every noise generator starts from the same seed, so take the left and
# right channels (and each layer) from different stretches of one long noise.
"${SOX[@]}" -r $RATE -c 1 -n "${F32[@]}" "$WORK/pink.wav" synth 40 pinknoise
noise_layer() { # out.wav left-offset right-offset effects...
    local out=$1 l=$2 r=$3
    shift 3
    "${SOX[@]}" "$WORK/pink.wav" "$WORK/nl.wav" trim "$l" $LEN
    "${SOX[@]}" "$WORK/pink.wav" "$WORK/nr.wav" trim "$r" $LEN
    "${SOX[@]}" -M "$WORK/nl.wav" "$WORK/nr.wav" "$out" "$@"
}
noise_layer "$WORK/c1.wav" 0 5 sinc 220-3800 tremolo 0.8 25
noise_layer "$WORK/c2.wav" 10 15 bandpass 650 1.2q tremolo 4.3 30 gain 6
noise_layer "$WORK/c3.wav" 20 25 bandpass 1700 1.6q tremolo 2.9 35 gain 6
noise_layer "$WORK/c4.wav" 30 35 sinc 100-500 tremolo 1.7 30

# Deterministic pseudo-random numbers (an LCG, so every bash gives the same).
seed=20240611
rnd() { # max -> REPLY in [0, max)
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    REPLY=$(((seed / 65536) % $1))
}
secs() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); } # ms -> "s.mmm"

voices=()
for v in 0 1 2 3 4 5 6 7 8 9 10 11; do
    rnd 2200; start=$((60 + REPLY))
    rnd 600; dur=$((700 + REPLY))
    rnd 260; f0=$((230 + REPLY))
    rnd 40; f1=$((f0 * (130 + REPLY) / 100))
    rnd 100; pan=$REPLY
    "${SOX[@]}" -r $RATE -c 1 -n "${F32[@]}" "$WORK/v.wav" synth "$(secs $dur)" sawtooth "$f0:$f1" \
        highpass 200 lowpass 2400 equalizer 700 1.2q +8 equalizer 1150 2q +5 \
        tremolo 5.5 20 fade q 0.12 "$(secs $dur)" 0.35 gain -n -6
    "${SOX[@]}" "$WORK/v.wav" -c 2 "$WORK/voice$v.wav" \
        remix 1v0.$((25 + pan / 2)) 1v0.$((75 - pan / 2)) pad "$(secs $start)" 0
    voices+=(-v 0.35 "$WORK/voice$v.wav")
done
"${SOX[@]}" -m "${voices[@]}" "$WORK/voices.wav"

"${SOX[@]}" -m -v 1 "$WORK/c1.wav" -v 0.8 "$WORK/c2.wav" -v 0.7 "$WORK/c3.wav" -v 0.5 "$WORK/c4.wav" \
    -v 1.4 "$WORK/voices.wav" "$WORK/crowd.wav" reverb 45 50 90 gain -n -3

# One clap: two quick noise bursts, band-passed around the "smack" of palms.
# Each variant cuts its noise from a different spot so no two sound alike.
"${SOX[@]}" -r $RATE -c 1 -n "${F32[@]}" "$WORK/white.wav" synth 2 whitenoise
make_clap() { # out.wav centre-Hz noise-offset-s
    "${SOX[@]}" "$WORK/white.wav" "$WORK/cl_a.wav" trim "$3" 0.012 fade l 0 0.012 0.011
    "${SOX[@]}" "$WORK/white.wav" "$WORK/cl_b.wav" trim "$3" 0.030 reverse fade l 0 0.030 0.029
    "${SOX[@]}" "$WORK/cl_a.wav" "$WORK/cl_b.wav" "$1" bandpass "$2" 1.1q gain -n -1
}
make_clap "$WORK/clap0.wav" 1100 0.1
make_clap "$WORK/clap1.wav" 1500 0.4
make_clap "$WORK/clap2.wav" 2100 0.7
make_clap "$WORK/clap3.wav" 1300 1.0
make_clap "$WORK/clap4.wav" 1800 1.3

# Each clapper claps at their own pace from a random start; one track each.
clappers=()
for p in 0 1 2 3 4 5 6; do
    rnd 5; variant=$REPLY
    rnd 500; t_ms=$((150 + REPLY))
    parts=()
    rnd 900; stop_ms=$((2900 + REPLY))
    prev_end=0
    while [ $t_ms -lt $stop_ms ]; do
        gap=$((t_ms - prev_end))
        sil="$WORK/sil$gap.wav"
        [ -f "$sil" ] || "${SOX[@]}" -r $RATE -c 1 -n "${F32[@]}" "$sil" trim 0 "$(secs $gap)"
        parts+=("$sil" "$WORK/clap$variant.wav")
        prev_end=$((t_ms + 42))
        rnd 90; t_ms=$((t_ms + 230 + REPLY))
    done
    rnd 100; left=$REPLY
    "${SOX[@]}" "${parts[@]}" -c 2 "$WORK/clapper$p.wav" \
        remix 1v0.$((30 + left / 2)) 1v0.$((80 - left / 2)) pad 0 1
    clappers+=(-v 0.9 "$WORK/clapper$p.wav")
done
"${SOX[@]}" -m "${clappers[@]}" "$WORK/claps.wav" trim 0 $LEN

# Two-finger whistles: a rising then falling tone with a little breath. The
# rise is a whole number of cycles long (0.3 s at 2800 Hz on average), so the
# fall starts in phase and there is no click at the join.
whistle() { # out.wav start-s
    "${SOX[@]}" -r $RATE -c 1 -n "${F32[@]}" "$WORK/w1.wav" synth 0.30 sine 2300:3300 gain -3
    "${SOX[@]}" -r $RATE -c 1 -n "${F32[@]}" "$WORK/w2.wav" synth 0.50 sine 3300:2700 gain -3
    "${SOX[@]}" "$WORK/w1.wav" "$WORK/w2.wav" "$WORK/w3.wav" fade q 0.04 0.8 0.2
    "${SOX[@]}" -r $RATE -c 1 -n "${F32[@]}" "$WORK/w4.wav" synth 0.8 whitenoise bandpass 3000 2q gain -22
    "${SOX[@]}" -m -v 0.8 "$WORK/w3.wav" -v 0.8 "$WORK/w4.wav" -c 2 "$1" remix 1v0.5 1v0.9 pad "$2" 0
}
whistle "$WORK/wh1.wav" 0.55
whistle "$WORK/wh2.wav" 1.9

"${SOX[@]}" -m -v 1 "$WORK/crowd.wav" -v 0.45 "$WORK/claps.wav" -v 0.22 "$WORK/wh1.wav" \
    -v 0.15 "$WORK/wh2.wav" "$WORK/mix.wav" trim 0 $LEN
"${SOX[@]}" "$WORK/mix.wav" "${S16[@]}" "$WORK/cheers.wav" \
    compand 0.02,0.3 6:-60,-40,-30,-12,-20,-8,0,-4 -3 \
    fade q 0.35 $LEN 2.3 gain -n -1
encode_mp3 "$WORK/cheers.wav" "$OUT/cheers.mp3"

log "done: $(find "$OUT" -maxdepth 1 -type f \( -name '*.png' -o -name '*.jpg' -o -name '*.mp3' \) | wc -l) files in assets/"
