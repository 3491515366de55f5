#!/usr/bin/env bash
# CI: builds the Debian package with the distribution's hardening flags, checks it with lintian
# and hardening-check, validates its desktop entry and AppStream metadata, installs it,
# plays a short headless script with the installed program from a folder outside the source tree,
# and removes the package again. Run as root (or with sudo) on a machine that may install it.
#
#   tools/package_check.sh [BUILD_DIR]     (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
build=${1:-build-package}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
tools/install-deps.sh desktop-file-utils appstream dpkg-dev file groff-base lintian devscripts
fail() { echo "package_check: $*" >&2; exit 1; }

# The package: a release build whose program knows nothing of this source tree, compiled and
# linked with the flags a Debian package build gets (fortify, stack protector, relro, bind-now),
# and control-flow protection.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
export CFLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags -fcf-protection"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags -fcf-protection"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
rm -f "$build/CMakeCache.txt"  # the flags are read when the cache is made
# Every file compiled on its own, as a distribution builds it: this is also the build that
# shows a file which compiles only beside the others of its batch in ./test.sh's builds.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZORELLE_TESTS=OFF -DZORELLE_BENCH=OFF -DZORELLE_SOURCE_ASSETS=OFF -DCMAKE_UNITY_BUILD=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zorelle manpage >/dev/null
rm -f "$build"/zorelle_*.deb
(cd "$build" && cpack >cpack.log 2>&1) || { cat "$build/cpack.log"; fail "cpack failed"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$(cd "$build" && pwd)/zorelle_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"
echo "package_check: $(basename "$deb"), depends: $(dpkg-deb -f "$deb" Depends)"

# As a distribution judges it: any lintian error or warning fails, but for what
# packaging/lintian-overrides explains. Bookworm's C library start files carry no control-flow
# marks, so no program linked here can show them: hardening-check leaves that line out.
findings=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) ||
  fail "lintian: $findings"

work=$(mktemp -d)
installed=""
cleanup() {
  if [ -n "$installed" ]; then $sudo apt-get remove -y -qq zorelle >/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

# What it holds, checked as it will be installed.
dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
for f in games/zorelle share/zorelle/assets/questions.json share/applications/zorelle.desktop \
  share/man/man6/zorelle.6.gz share/icons/hicolor/scalable/apps/zorelle.svg \
  share/doc/zorelle/copyright share/doc/zorelle/changelog.gz; do
  [ -f "$root/$f" ] || fail "the package lacks /usr/$f"
done
for size in 48 64 128 256 512; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/zorelle.png
  file -b "$icon" | grep -q "PNG image data, $size x $size," || fail "no ${size}x$size icon"
done
dpkg-deb -f "$deb" Depends | grep -q "libsdl2-2.0-0" || fail "Depends does not name SDL2"
hardening-check --nocfprotection "$root/games/zorelle" || fail "hardening-check"
grep -q '^Exec=/usr/games/zorelle$' "$root/share/applications/zorelle.desktop" ||
  fail "the desktop entry does not start /usr/games/zorelle"
desktop-file-validate "$root/share/applications/zorelle.desktop"
metainfo=("$root"/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one metainfo file"
appstreamcli validate --no-net "${metainfo[0]}"
grep -q "<release version=\"$version\"" "${metainfo[0]}" ||
  fail "the metainfo's releases do not list $version first"
warnings=$(zcat "$root/share/man/man6/zorelle.6.gz" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual page: $warnings"

# Installed, it runs from anywhere and finds its own assets.
$sudo apt-get install -y -qq "$deb" >/dev/null
installed=yes
cd "$work"
printf 'tap 400 1226\nwait 600\nstate\nshot question.png\n' >script.txt
out=$(env -u ZORELLE_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  /usr/games/zorelle --headless --data-dir "$work/data" --script script.txt 2>&1) ||
  fail "the installed zorelle failed: $out"
grep -q '^state: {"scene":"ques1"' <<<"$out" || fail "no first question: $out"
file -b question.png | grep -q "PNG image data, 750 x 1334," || fail "no screenshot"
man -w zorelle >/dev/null || fail "man does not find zorelle(6)"
cd "$src"

$sudo apt-get remove -y -qq zorelle >/dev/null
installed=""
for f in /usr/games/zorelle /usr/share/zorelle /usr/share/applications/zorelle.desktop; do
  [ ! -e "$f" ] || fail "$f is left after removing the package"
done
echo "package_check: built, validated, installed, played and removed"
