#!/usr/bin/env bash
# Hostile save folders made from a real save, through the game's own load and save: prints per
# kind of damage the cases where a readable value was lost (goal 0), and runs two copies on
# lock files that cannot be used and stops the game by signals.
#
#   scripts/save-corpus.sh [BUILD_DIR]        # default build (with the tests built)
#
# The real save comes from playing: the first-run script, then a while of autoplay. Run as root
# to include device nodes and the runs as another user. Takes a few minutes.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
game=$build/borvash
corpus=$build/tests/save_corpus
[[ -x $game && -x $corpus ]] || { echo "build the game and the tests in $build first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/borvash-corpus.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # the copies run as another user must reach the folder
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

mkdir -p "$work/play"
"$game" --headless --save-dir "$work/play" --seed 1 --today 5 \
    --script "$repo/scripts/first_run.script" --frames 1420 2>/dev/null
"$game" --headless --save-dir "$work/play" --seed 2 --autoplay --frames 40000 >/dev/null 2>&1
cp "$work/play/savefile.ini" "$work/real.ini"
echo "the real save: $(wc -l <"$work/real.ini") lines, $(wc -c <"$work/real.ini") bytes;" \
    "$(grep -E '^(allcoins|highscore|gamesplayed|lvl)=' "$work/real.ini" | tr '\n' ' ')"

"$corpus" --save "$work/real.ini" --binary "$game" --work "$work/cases"
