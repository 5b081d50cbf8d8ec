#!/usr/bin/env bash
# Lets the autoplay bot play the game headless for a long stretch on a fresh save folder and
# fails on a crash, a sanitizer report, or a field or a process that keeps growing.
#
#   scripts/soak.sh [--waves] [--binary PATH] [--seed N] DURATION
#
# DURATION is game time: frames (108000) or minutes (30m). --waves starts the game with --dev
# and holds Shift from the first frame, so the wave climbs a step every frame of a run (wave
# 700 comes about 12 seconds into each run). The binary defaults to build/borvash; for the
# sanitizer soak build with -DBORVASH_SANITIZE=ON and pass that binary.
#
# The game prints a line a minute of game time; from the lines taken in a run, the most
# entities in the last third of the soak may not exceed the most in the middle third by more
# than a quarter plus 50, and never `max_entities`. The resident memory, sampled twice a
# second, may not grow by more than a fifth plus 48 MB from the middle third to the last.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
binary="$here/build/borvash"
waves=0
seed=1
max_entities=1500
duration=""

while [ $# -gt 0 ]; do
  case "$1" in
    --waves) waves=1 ;;
    --binary) binary="$2"; shift ;;
    --seed) seed="$2"; shift ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) duration="$1" ;;
  esac
  shift
done

case "$duration" in
  *m) frames=$(( ${duration%m} * 60 * 60 )) ;;
  ''|*[!0-9]*) echo "soak: give a duration in frames (108000) or minutes (30m)" >&2; exit 2 ;;
  *) frames="$duration" ;;
esac
[ "$frames" -gt 0 ] || { echo "soak: the duration must be above 0" >&2; exit 2; }
[ -x "$binary" ] || { echo "soak: no game binary at $binary (build it first)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/save"

args=(--headless --autoplay --seed "$seed" --save-dir "$work/save" --frames "$frames")
if [ "$waves" -eq 1 ]; then
  echo "1 keydown shift" > "$work/shift.script"
  args+=(--dev --script "$work/shift.script")
fi

echo "leak:libdbus-1.so" > "$work/lsan.supp"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=64}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$work/lsan.supp}"

echo "soak: $binary ${args[*]}"
start=$(date +%s)
"$binary" "${args[@]}" > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null >> "$work/rss.txt" || true
  sleep 0.5
done
rc=0
wait "$pid" || rc=$?
echo "soak: $(( $(date +%s) - start )) s of wall time"

failed=0
fail() {
  echo "soak: FAILED: $*" >&2
  failed=1
}

[ "$rc" -eq 0 ] || fail "the game exited with code $rc"
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/err.txt"; then
  fail "sanitizer report:"
  grep -m 20 -A 12 -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/err.txt" >&2
fi

summary="$(grep '^autoplay: frames' "$work/out.txt" || true)"
[ -n "$summary" ] || fail "the game printed no autoplay summary"
echo "soak: ${summary#autoplay: }"

# Per-minute lines taken in a run: "autoplay: frame F, entities N, wave W, runs R".
awk -F'[ ,]+' '/^autoplay: frame [0-9]/ && $7 > 0 { print $5 }' "$work/out.txt" > "$work/ents.txt"

# The most of a window (thirds of the samples), 0 when the window is empty.
window_max() {  # file, first third (0-based), thirds
  awk -v part="$2" '{ v[NR] = $1 } END {
    n = NR; lo = int(n * part / 3) + 1; hi = int(n * (part + 1) / 3); m = 0
    for (i = lo; i <= hi; ++i) if (v[i] + 0 > m) m = v[i] + 0
    print m }' "$1"
}

samples=$(wc -l < "$work/ents.txt")
if [ "$samples" -gt 0 ]; then
  peak=$(sort -n "$work/ents.txt" | tail -1)
  [ "$peak" -le "$max_entities" ] || fail "$peak entities in the room (bound $max_entities)"
fi
if [ "$samples" -ge 6 ]; then
  mid=$(window_max "$work/ents.txt" 1)
  last=$(window_max "$work/ents.txt" 2)
  echo "soak: entities in a run, most in the middle third $mid, in the last third $last"
  [ "$last" -le $(( mid + mid / 4 + 50 )) ] || fail "the field grows: $mid then $last entities"
fi

rss_samples=$(wc -l < "$work/rss.txt" 2>/dev/null || echo 0)
if [ "$rss_samples" -ge 6 ]; then
  mid=$(window_max "$work/rss.txt" 1)
  last=$(window_max "$work/rss.txt" 2)
  echo "soak: resident memory, most in the middle third $(( mid / 1024 )) MB, in the last third $(( last / 1024 )) MB"
  [ "$last" -le $(( mid + mid / 5 + 48 * 1024 )) ] ||
    fail "the memory grows: $(( mid / 1024 )) MB then $(( last / 1024 )) MB"
else
  echo "soak: too short for a memory trend ($rss_samples samples)"
fi

if [ "$waves" -eq 1 ] && [ "$frames" -ge 36000 ]; then
  best=$(echo "$summary" | sed -n 's/.*highest wave \([0-9]*\).*/\1/p')
  [ "${best:-0}" -ge 700 ] || fail "the wave never reached 700 (highest ${best:-0})"
fi

if [ "$failed" -ne 0 ]; then
  echo "soak: the game's last lines:" >&2
  tail -5 "$work/out.txt" >&2
  tail -20 "$work/err.txt" >&2
  exit 1
fi
echo "soak: passed"
