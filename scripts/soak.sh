#!/usr/bin/env bash
# Lets the autoplay bot play the game headless for a long stretch on a fresh save folder and
# fails on a crash, a sanitizer report, or a field or a process that keeps growing.
#
#   scripts/soak.sh [--waves] [--binary PATH] [--seed N] [--platform android|ios] DURATION
#
# DURATION is game time: frames (108000) or minutes (30m). --waves starts the game with --dev
# and holds Shift from the first frame, so the wave climbs a step every frame of a run (wave
# 700 comes about 12 seconds into each run). The binary defaults to build/borvash; for the
# sanitizer soak build with -DBORVASH_SANITIZE=ON and pass that binary. --platform runs the
# phone form, whose bot also starts the unlocked minigames from the shop and plays them.
#
# The game prints a line a minute of game time. A busy field comes and goes (a late wave
# holds far more than a calm one), so single counts say little: from the lines taken in a
# run, the median of the last third of the soak may not exceed the median of the middle
# third by more than a quarter plus 50, and no count may ever exceed `max_entities`. A leak
# grows the median of every later stretch. The resident memory, sampled twice a second,
# may not grow by more than a fifth plus 48 MB from the middle third to the last.
#
#   scripts/soak.sh --self-test     checks the growth checks on made-up series: a busy but
#                                   steady field passes, a leak of entities or memory fails
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
binary="$here/build/borvash"
waves=0
seed=1
platform=""
max_entities=1500
duration=""
self_test=0

# A statistic of a window (thirds of the samples, one number a line), 0 when it is empty.
window_stat() {  # file, third (0-based), max|median
  awk -v part="$2" -v what="$3" '{ v[NR] = $1 + 0 } END {
    n = NR; lo = int(n * part / 3) + 1; hi = int(n * (part + 1) / 3); k = 0
    for (i = lo; i <= hi; ++i) w[++k] = v[i]
    if (k == 0) { print 0; exit }
    for (i = 2; i <= k; ++i) { x = w[i]; for (j = i - 1; j >= 1 && w[j] > x; --j) w[j + 1] = w[j]; w[j + 1] = x }
    if (what == "max") print w[k]; else print w[int((k + 1) / 2)] }' "$1"
}

# Prints the verdict and returns 1 when the entities in a run grow (or pass the bound).
entity_growth() {  # file of per-minute counts
  local samples peak mid last
  samples=$(wc -l < "$1")
  if [ "$samples" -gt 0 ]; then
    peak=$(sort -n "$1" | tail -1)
    if [ "$peak" -gt "$max_entities" ]; then
      echo "$peak entities in the room (bound $max_entities)"; return 1
    fi
  fi
  [ "$samples" -ge 6 ] || { echo "too short for an entity trend ($samples samples)"; return 0; }
  mid=$(window_stat "$1" 1 median)
  last=$(window_stat "$1" 2 median)
  echo "entities in a run: median $mid in the middle third, $last in the last (most $(window_stat "$1" 2 max))"
  [ "$last" -le $(( mid + mid / 4 + 50 )) ] || { echo "the field grows: median $mid then $last entities"; return 1; }
}

memory_growth() {  # file of resident kB samples
  local samples mid last
  samples=$(wc -l < "$1" 2>/dev/null || echo 0)
  [ "$samples" -ge 6 ] || { echo "too short for a memory trend ($samples samples)"; return 0; }
  mid=$(window_stat "$1" 1 max)
  last=$(window_stat "$1" 2 max)
  echo "resident memory, most in the middle third $(( mid / 1024 )) MB, in the last third $(( last / 1024 )) MB"
  [ "$last" -le $(( mid + mid / 5 + 48 * 1024 )) ] ||
    { echo "the memory grows: $(( mid / 1024 )) MB then $(( last / 1024 )) MB"; return 1; }
}

while [ $# -gt 0 ]; do
  case "$1" in
    --waves) waves=1 ;;
    --binary) binary="$2"; shift ;;
    --seed) seed="$2"; shift ;;
    --platform) platform="$2"; shift ;;
    --self-test) self_test=1 ;;
    -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
    *) duration="$1" ;;
  esac
  shift
done

if [ "$self_test" -eq 1 ]; then
  t="$(mktemp -d)"
  trap 'rm -rf "$t"' EXIT
  ok=1
  expect() {  # pass|fail, check, file
    local got=pass
    "$2" "$3" > "$t/said" || got=fail
    echo "soak self-test: $(basename "$3"): $(tail -1 "$t/said") -> $got"
    [ "$got" = "$1" ] || { echo "soak self-test: FAILED: expected $1" >&2; ok=0; }
  }
  # An hour of a waves soak: calm and busy minutes, the busiest late (210 then 337 at most).
  for i in $(seq 0 59); do echo $(( 120 + (i * 37) % 90 + (i % 7 == 6 ? 127 : 0) )); done > "$t/busy_field"
  # A kind that never goes: ten more a minute, for an hour, over the same busy field.
  for i in $(seq 0 59); do echo $(( 120 + (i * 37) % 90 + (i % 7 == 6 ? 127 : 0) + i * 10 )); done > "$t/entity_leak"
  for i in $(seq 0 59); do echo $(( 100 + (i % 9) * 60 + (i > 40 ? 1400 : 0) )); done > "$t/past_the_cap"
  for i in $(seq 0 7199); do echo $(( 180000 + (i * 7919) % 20000 )); done > "$t/flat_memory"
  # 160 kB a second: a picture or a sound kept for every run.
  for i in $(seq 0 7199); do echo $(( 180000 + (i * 7919) % 20000 + i * 80 )); done > "$t/memory_leak"
  expect pass entity_growth "$t/busy_field"
  expect fail entity_growth "$t/entity_leak"
  expect fail entity_growth "$t/past_the_cap"
  expect pass memory_growth "$t/flat_memory"
  expect fail memory_growth "$t/memory_leak"
  [ "$ok" -eq 1 ] && { echo "soak self-test: passed"; exit 0; }
  exit 1
fi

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
[ -z "$platform" ] || args+=(--platform "$platform")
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

entity_growth "$work/ents.txt" > "$work/said" || fail "$(tail -1 "$work/said")"
sed 's/^/soak: /' "$work/said"
memory_growth "$work/rss.txt" > "$work/said" || fail "$(tail -1 "$work/said")"
sed 's/^/soak: /' "$work/said"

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
