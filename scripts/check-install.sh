#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and runs the installed game from elsewhere.
#
#   scripts/check-install.sh [BUILD_DIR]     # default build/
#
# Checks the layout (game, .desktop file, icons, fonts, licences), then runs the installed
# binary headless from another folder: it must exit 0, write its save and draw the same
# picture as the build tree's binary. Where a private mount namespace can be had (root), the
# system's font folders are hidden for one more run, so the installed fonts must be found.
set -uo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd) || exit 1
work=$(mktemp -d "${TMPDIR:-/tmp}/borvash-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

failures=0
result() { # name ok|fail detail
    if [[ $2 == ok ]]; then printf 'ok    %-30s %s\n' "$1" "$3"; else
        printf 'FAIL  %-30s %s\n' "$1" "$3"
        failures=$((failures + 1))
    fi
}

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    tail -n 20 "$work/install.log" >&2
    exit 1
fi

expected=(bin/borvash share/applications/borvash.desktop share/doc/borvash/README.md
    share/icons/hicolor/16x16/apps/borvash.png share/icons/hicolor/32x32/apps/borvash.png
    share/icons/hicolor/48x48/apps/borvash.png share/icons/hicolor/256x256/apps/borvash.png
    share/borvash/fonts/ComicNeue-Regular.otf share/borvash/fonts/ComicNeue-Bold.otf
    share/borvash/fonts/DejaVuSans.ttf share/doc/borvash/fonts/fonts-comic-neue.copyright
    share/doc/borvash/fonts/fonts-dejavu-core.copyright)
missing=()
for f in "${expected[@]}"; do [[ -s $prefix/$f ]] || missing+=("$f"); done
((${#missing[@]} == 0)) && result "installed files" ok "$(find "$prefix" -type f | wc -l) files" ||
    result "installed files" fail "missing: ${missing[*]}"

wrong=()
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/borvash.png
    # Width and height stand at bytes 16 to 23 of a PNG, big-endian.
    dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null |
        awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
    [[ $dims == "${size}x$size" ]] || wrong+=("${size}x$size:${dims:-none}")
done
((${#wrong[@]} == 0)) && result "icon sizes" ok "16 22 24 32 48 64 128 256, PNG of that size" ||
    result "icon sizes" fail "${wrong[*]}"

grep -q '^Exec=borvash$' "$prefix/share/applications/borvash.desktop" &&
    grep -q '^Icon=borvash$' "$prefix/share/applications/borvash.desktop" &&
    result ".desktop file" ok "Exec=borvash, Icon=borvash" || result ".desktop file" fail ""

# From a folder that has nothing of the game in it.
elsewhere=$work/elsewhere
mkdir -p "$elsewhere" "$work/save" "$work/save-ref"
shot=(--headless --seed 1 --frames 101 --script "$repo/scripts/first_run.script")
(cd "$elsewhere" && SDL_AUDIODRIVER=dummy "$prefix/bin/borvash" "${shot[@]}" --save-dir "$work/save" \
    --screenshot "100:$work/installed.png" >"$work/run.txt" 2>&1)
rc=$?
"$build/borvash" "${shot[@]}" --save-dir "$work/save-ref" --screenshot "100:$work/built.png" \
    >/dev/null 2>&1
if [[ $rc -ne 0 || ! -s $work/save/savefile.ini ]]; then
    result "installed game, other folder" fail "exit $rc: $(tail -n2 "$work/run.txt")"
elif ! cmp -s "$work/installed.png" "$work/built.png"; then
    result "installed game, other folder" fail "its picture differs from the build tree's"
else
    result "installed game, other folder" ok "exit 0, save written, same picture as the build"
fi

# The same with the system's fonts out of sight: only the installed copies remain.
if unshare -m true 2>/dev/null; then
    empty=$work/empty
    mkdir -p "$empty" "$work/save-nofonts"
    unshare -m bash -c 'mount --bind "$1" /usr/share/fonts && cd "$2" && shift 2 && exec "$@"' _ \
        "$empty" "$elsewhere" env SDL_AUDIODRIVER=dummy "$prefix/bin/borvash" "${shot[@]}" \
        --save-dir "$work/save-nofonts" --screenshot "100:$work/nofonts.png" >"$work/nofonts.txt" 2>&1
    rc=$?
    if [[ $rc -eq 0 ]] && cmp -s "$work/nofonts.png" "$work/built.png"; then
        result "fonts from the install" ok "system fonts hidden: same picture"
    else
        result "fonts from the install" fail "exit $rc: $(tail -n2 "$work/nofonts.txt")"
    fi
else
    echo "skip  fonts from the install          no private mount namespace here"
fi

if [[ -n ${BORVASH_CHECK_LIST:-} ]]; then (cd "$prefix" && find . -type f | sort); fi
echo "$failures failed"
[[ $failures -eq 0 ]]
