#!/usr/bin/env bash
# Makes the Debian package from an already built tree (as scripts/package does from its own tree),
# unpacks it into a scratch root and checks what a player's machine gets from it: every file in its
# place, a machine-readable copyright file, the run-time dependencies, a valid desktop entry whose
# icon and program are there, a manual page, and the installed program running headless for a second on its installed data.
#   InstalledPackage_test.sh BUILD_DIR CPACK_COMMAND
set -euo pipefail
build=$1
cpack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in dpkg-deb desktop-file-validate; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

# The package, from the tree as it is built: CPack only installs and packs, it compiles nothing.
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not make the package"
fi
debs=("$work"/out/skypatrol_*_*.deb)
[ -f "${debs[0]}" ] || fail "no skypatrol_VERSION_ARCH.deb in the output: $(ls "$work/out")"
deb=${debs[0]}
mkdir "$work/root"
root=$(realpath "$work/root")  # the program reports its data by its real path
dpkg-deb -x "$deb" "$root"

# Files, in the places the desktop and man look for them.
for file in usr/bin/skypatrol usr/share/skypatrol/manifest.json usr/share/applications/skypatrol.desktop \
            usr/share/man/man6/skypatrol.6.gz usr/share/doc/skypatrol/README.md usr/share/doc/skypatrol/FONTS.md usr/share/doc/skypatrol/copyright; do
  [ -f "$root/$file" ] || fail "the package has no /$file"
done
[ -x "$root/usr/bin/skypatrol" ] || fail "/usr/bin/skypatrol is not executable"

# The copyright file, machine-readable: its format first, the game named, a licence for every file.
copyright=$root/usr/share/doc/skypatrol/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file does not start with the 1.0 format line: $(head -n 1 "$copyright")"
grep -qx 'Upstream-Name: Sky Patrol' "$copyright" || fail "the copyright file does not name Sky Patrol"
grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no paragraph for all files"
grep -q '^Copyright: [0-9]' "$copyright" || fail "the copyright file names no holder"
grep -q '^License: ' "$copyright" || fail "the copyright file names no licence"

# Icons: a PNG of the size its folder names, for every size.
for size in 16 22 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/skypatrol.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "${size}x${size} icon is not a PNG"
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$width $height" = "$size $size" ] || fail "${size}x${size} icon is ${width}x${height}"
done

# Run-time dependencies: the libraries read off the binary, and what it opens without linking.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libepoxy0 libfreetype6 libgl1 fonts-wqy-microhei; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

# The desktop entry: valid without a single complaint, naming a program and an icon the package has.
desktop=$root/usr/share/applications/skypatrol.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate complains: $report"
grep -qx 'Exec=skypatrol' "$desktop" || fail "the desktop entry does not start skypatrol"
grep -qx 'Icon=skypatrol' "$desktop" || fail "the desktop entry does not name the skypatrol icon"
grep -q '^Categories=.*Game;' "$desktop" || fail "the desktop entry is not in the Game category"

# The manual page: the options from --help and the hand-written files section.
manual=$(gzip -dc "$root/usr/share/man/man6/skypatrol.6.gz")
for text in '^\.SH FILES' 'SavedGame\.json' 'prefs\.json' '\\-\\-headless' '\\-\\-dump\\-state'; do
  grep -q -- "$text" <<<"$manual" || fail "the manual page lacks $text"
done

# The installed program: one headless second, finding its data in the unpacked root.
status=0
"$root/usr/bin/skypatrol" --headless --seconds 1 --data-dir "$work/data" --dump-state "$work/state.json" \
  >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/run.log" >&2; fail "the installed program exited with $status"; }
grep -q 'Run ended after 60 frames' "$work/run.log" || { cat "$work/run.log" >&2; fail "the run did not last a second"; }
! grep -q '^\[warning\] Program data' "$work/run.log" || fail "$(grep '^\[warning\] Program data' "$work/run.log")"
grep -qF "\"directory\": \"$root/usr/share/skypatrol\"" "$work/state.json" ||
  fail "the installed program did not use $root/usr/share/skypatrol: $(grep -A3 programData "$work/state.json")"
[ -f "$work/data/SavedGame.json" ] || fail "the installed program wrote no progress file"
echo "ok: $(basename "$deb") installs and runs"
