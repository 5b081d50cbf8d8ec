#!/usr/bin/env bash
# Before and after: plays a fixed set of scripted headless sessions and keeps what a player or a
# save file can see of them (screenshots at fixed frames, the final save, what the game printed),
# so a change that must not change the game can be shown to change nothing.
#
#   scripts/sessions.sh record OUT_DIR [--binary PATH] [--jobs N]
#   scripts/sessions.sh compare DIR_A DIR_B [--tool PATH]
#   scripts/sessions.sh against REV [--keep DIR] [--jobs N]
#
# record plays every scripts/sessions/*.script, each on a fresh save folder, and writes
# OUT_DIR/<session>/: shot-FRAME.png, savefile.ini, stdout.txt, exit.txt and script.txt (the
# session as played, its comments left out, so recordings of different sessions never pass for
# the same); stderr.log is kept but not compared. The binary defaults to build/borvash.
#
# compare compares two recordings file by file: texts and saves byte for byte (a unified diff
# when they differ), screenshots by their decoded pixels (count, largest channel difference,
# box; a difference picture in DIR_B/diff/). Exit 0 only if everything is identical.
#
# against builds REV in a temporary git worktree (its own build folder, only the game), builds
# the current tree (build/), records both with the current sessions and compares them. The
# recordings go to DIR/before and DIR/after with --keep; else to a temporary folder that is
# removed when they are identical and kept (its name printed) when they are not.
#
# A session file is a --script file whose lines starting with "#@" say how to play it:
#   #@ args --dev --platform android --seed 1 --today 5   (--headless, --save-dir, --script,
#                                                          --frames, --screenshot are added)
#   #@ frames 1700
#   #@ shots 300 420 600-1500/30                           (a frame, or FIRST-LAST/STEP)
#   #@ input scripts/first_run.script                      (events from that file instead)
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
sessions_dir="$here/scripts/sessions"

usage() {
  sed -n '2,28p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

directive() {  # file, name: the words after "#@ name"
  sed -n "s/^#@ $2 //p" "$1" | tr '\n' ' '
}

expand_shots() {  # "120 300-900/60" -> one frame a line
  local w first last step
  for w in "$@"; do
    case "$w" in
      *-*/*)
        first=${w%%-*}; last=${w#*-}; last=${last%%/*}; step=${w##*/}
        seq "$first" "$step" "$last" ;;
      *) echo "$w" ;;
    esac
  done
}

# Plays one session into OUT/<name>; the exit code of the game goes into exit.txt.
play_session() {  # binary, session file, out dir
  local binary=$1 file=$2 out=$3 work frames input f
  local -a args shots extra
  rm -rf "$out"
  mkdir -p "$out"
  # A fresh folder, named the same in every recording: the share note shows the save's path.
  work="$(mktemp -d)"
  read -r -a extra <<< "$(directive "$file" args)"
  frames="$(directive "$file" frames | tr -d ' ')"
  read -r -a shots <<< "$(directive "$file" shots)"
  input="$(directive "$file" input | tr -d ' ')"
  input="${input:+$here/$input}"
  input="${input:-$file}"
  args=(--headless --save-dir save --script "$input" --frames "$frames" "${extra[@]}")
  while read -r f; do
    args+=(--screenshot "$f:$out/$(printf 'shot-%06d.png' "$f")")
  done < <(expand_shots "${shots[@]}")
  # What is played, without the comments: a reworded comment leaves old recordings good.
  if [ "$input" = "$file" ]; then cat "$file"; else cat "$file" "$input"; fi |
    grep -v -e '^[[:space:]]*$' -e '^[[:space:]]*#[^@]' -e '^[[:space:]]*#$' > "$out/script.txt" || true
  local rc=0
  (cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$binary" "${args[@]}") \
    > "$out/stdout.txt" 2> "$out/stderr.log" || rc=$?
  echo "$rc" > "$out/exit.txt"
  [ ! -f "$work/save/savefile.ini" ] || cp "$work/save/savefile.ini" "$out/savefile.ini"
  rm -rf "$work"
  return 0
}

record() {  # out dir, options
  local out="" binary="$here/build/borvash" jobs=4
  while [ $# -gt 0 ]; do
    case "$1" in
      --binary) binary="$2"; shift ;;
      --jobs) jobs="$2"; shift ;;
      -*) usage ;;
      *) [ -z "$out" ] || usage; out="$1" ;;
    esac
    shift
  done
  [ -n "$out" ] || usage
  [ -x "$binary" ] || { echo "sessions: no game binary at $binary (build it first)" >&2; exit 2; }
  binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"  # the game runs elsewhere
  mkdir -p "$out"
  out="$(cd "$out" && pwd)"
  local start file name running=0 failed=0
  start=$(date +%s)
  echo "sessions: recording $binary into $out"
  for file in "$sessions_dir"/*.script; do
    [ -n "$(directive "$file" frames)" ] ||
      { echo "sessions: $file has no '#@ frames' line" >&2; exit 2; }
  done
  # The longest first, so the last to finish is a short one.
  while read -r file; do
    name="$(basename "$file" .script)"
    play_session "$binary" "$file" "$out/$name" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
  done < <(for file in "$sessions_dir"/*.script; do
             echo "$(directive "$file" frames) $file"
           done | sort -k1,1nr | cut -d' ' -f2-)
  wait
  for file in "$sessions_dir"/*.script; do
    name="$(basename "$file" .script)"
    local rc shots
    rc=$(cat "$out/$name/exit.txt")
    shots=$(find "$out/$name" -name 'shot-*.png' | wc -l)
    echo "sessions: $name: exit $rc, $shots screenshots"
    [ "$rc" -eq 0 ] || failed=1
  done
  echo "sessions: recorded in $(( $(date +%s) - start )) s"
  [ "$failed" -eq 0 ] || echo "sessions: a session did not exit with 0 (see its stderr.log)" >&2
}

# The files of a recording that are compared: those of its session folders, but the logs and
# the difference pictures (a note beside the sessions is not compared).
recorded_files() {  # dir
  (cd "$1" && find . -mindepth 2 -type f ! -name '*.log' ! -path './diff/*' | sed 's|^\./||' |
    LC_ALL=C sort)
}

compare() {  # dir a, dir b, options
  local a="" b="" tool="$here/build/borvash_shot_compare"
  while [ $# -gt 0 ]; do
    case "$1" in
      --tool) tool="$2"; shift ;;
      -*) usage ;;
      *) if [ -z "$a" ]; then a="$1"; elif [ -z "$b" ]; then b="$1"; else usage; fi ;;
    esac
    shift
  done
  [ -n "$b" ] || usage
  local dir
  for dir in "$a" "$b"; do
    [ -d "$dir" ] || { echo "sessions: $dir is not a folder" >&2; exit 2; }
  done
  [ -x "$tool" ] || { echo "sessions: no picture compare tool at $tool (build borvash_shot_compare)" >&2; exit 2; }
  rm -rf "$b/diff"
  local total=0 same=0 pictures=0 texts=0 missing=0 f said rc
  while read -r f; do
    total=$((total + 1))
    if [ ! -f "$a/$f" ] || [ ! -f "$b/$f" ]; then
      missing=$((missing + 1))
      if [ -f "$a/$f" ]; then echo "$f: only in $a"; else echo "$f: only in $b"; fi
      continue
    fi
    if cmp -s "$a/$f" "$b/$f"; then
      same=$((same + 1))
      continue
    fi
    case "$f" in
      *.png)
        mkdir -p "$b/diff/$(dirname "$f")"
        rc=0
        said="$("$tool" "$a/$f" "$b/$f" "$b/diff/$f")" || rc=$?
        if [ "$rc" -eq 0 ]; then
          same=$((same + 1))  # the same pixels, packed differently
        else
          pictures=$((pictures + 1))
          echo "$f: $said"
        fi ;;
      *)
        texts=$((texts + 1))
        echo "$f: differs"
        diff -u --label "$a/$f" --label "$b/$f" "$a/$f" "$b/$f" | head -n 80 || true ;;
    esac
  done < <( { recorded_files "$a"; recorded_files "$b"; } | LC_ALL=C sort -u)
  [ ! -d "$b/diff" ] || find "$b/diff" -type d -empty -delete
  if [ "$total" -eq 0 ]; then
    echo "sessions: nothing to compare in $a and $b" >&2
    exit 1
  fi
  if [ "$same" -eq "$total" ]; then
    echo "sessions: identical ($total files)"
    return 0
  fi
  echo "sessions: DIFFERENT: $pictures pictures and $texts texts differ, $missing files in one only, $same of $total identical"
  [ "$pictures" -eq 0 ] || echo "sessions: difference pictures in $b/diff/"
  return 1
}

build_type_of() {  # build dir
  sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$1/CMakeCache.txt" 2>/dev/null
}

against() {  # rev, options
  local rev="" keep="" jobs=4
  while [ $# -gt 0 ]; do
    case "$1" in
      --keep) keep="$2"; shift ;;
      --jobs) jobs="$2"; shift ;;
      -*) usage ;;
      *) [ -z "$rev" ] || usage; rev="$1" ;;
    esac
    shift
  done
  [ -n "$rev" ] || usage
  local commit
  commit="$(git -C "$here" rev-parse --verify --quiet "$rev^{commit}")" ||
    { echo "sessions: '$rev' is no commit" >&2; exit 2; }
  local out
  work="$(mktemp -d)"  # global: the exit trap needs it after this function returns
  if [ -n "$keep" ]; then
    mkdir -p "$keep"
    out="$(cd "$keep" && pwd)"
  else
    out="$work/recordings"
  fi
  # The worktree and its build go whatever happens; the recordings are decided on below.
  trap 'git -C "$here" worktree remove --force "$work/src" 2>/dev/null || true; rm -rf "$work/src" "$work/build"' EXIT

  local build_type
  build_type="$(build_type_of "$here/build")"
  build_type="${build_type:-RelWithDebInfo}"
  echo "sessions: building $rev ($commit) in $work/src ($build_type)"
  git -C "$here" worktree add --detach "$work/src" "$commit" > /dev/null
  cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE="$build_type" \
    -DBORVASH_TESTS=OFF -DBORVASH_BENCH=OFF > "$work/configure.log" ||
    { cat "$work/configure.log" >&2; exit 2; }
  cmake --build "$work/build" -j8 --target borvash > "$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; exit 2; }

  echo "sessions: building the current tree in $here/build"
  [ -f "$here/build/CMakeCache.txt" ] ||
    cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE="$build_type" > /dev/null
  cmake --build "$here/build" -j8 --target borvash borvash_shot_compare > "$work/build-current.log" 2>&1 ||
    { tail -40 "$work/build-current.log" >&2; exit 2; }

  record "$out/before" --binary "$work/build/borvash" --jobs "$jobs"
  record "$out/after" --binary "$here/build/borvash" --jobs "$jobs"
  git -C "$here" worktree remove --force "$work/src"
  rm -rf "$work/build"
  local rc=0
  compare "$out/before" "$out/after" || rc=$?
  if [ -n "$keep" ] || [ "$rc" -ne 0 ]; then
    echo "sessions: the recordings are in $out (before: $rev, after: this tree)"
  fi
  [ -z "$keep" ] && [ "$rc" -ne 0 ] || rm -rf "$work"
  return "$rc"
}

[ $# -ge 1 ] || usage
mode="$1"
shift
case "$mode" in
  record) record "$@" ;;
  compare) compare "$@" ;;
  against) against "$@" ;;
  -h|--help) usage ;;
  *) usage ;;
esac
