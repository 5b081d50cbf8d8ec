#!/usr/bin/env bash
# Measures the game in a real window (X11 under Xvfb, as on a machine without a GPU): how
# soon the first picture and the title show on a first start and from the cache (the title
# from the cache seven times, their median), and what the animated title, a hidden window,
# the day's bonus and the news pop-ups, a mystery box opening, the main page, the shop and
# the profile, the menu pages once all were visited, a paused run, the results waiting and a
# heavy late-wave run cost in resident memory, threads and CPU time (read from /proc), and
# the frame rate drawn. Every screen starts on a fresh save folder.
#
#   scripts/window_probe.sh [--binary PATH] [--seconds N] [--core N]
#
# Without a DISPLAY it starts itself under xvfb-run on a 1920 x 1080 screen, where the window
# opens at 1440 x 960. CPU is given in percent of one core over N seconds (default 5): the
# whole process, and its main thread alone. With --core the game runs on that one core alone
# (taskset), as on a small machine.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
binary="$here/build/borvash"
seconds=5
core=""
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift ;;
    --seconds) seconds="$2"; shift ;;
    --core) core="$2"; shift ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) echo "window_probe: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
[ -x "$binary" ] || { echo "window_probe: no game binary at $binary (build it first)" >&2; exit 2; }

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --binary "$binary" --seconds "$seconds" \
    ${core:+--core "$core"}
fi
pin=()
[ -n "$core" ] && pin=(taskset -c "$core")
for tool in xdotool; do
  command -v "$tool" >/dev/null || { echo "window_probe: $tool is missing" >&2; exit 2; }
done

work="$(mktemp -d)"
pid=""
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
export SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Starts the game on the save folder $save; sets pid and the launch time. The game says when
# it first presented.
save="$work/save"
launch() {
  : > "$work/err"
  t_launch=$(now_ms)
  t_on=""
  BORVASH_TRACE=1 "${pin[@]}" "$binary" --save-dir "$save" "$@" 2>"$work/err" >/dev/null &
  pid=$!
}

# A fresh save folder for the next launch.
fresh=0
fresh_save() {
  fresh=$((fresh + 1))
  save="$work/fresh$fresh"
  mkdir -p "$save"
}

# Sleeps until logic frame $1 of the game launched last (60 a second from when the game said it
# was on: its script counts frames from there, and a start from the cache takes well under the
# second once assumed, which let a sample run into the next screen's first frames).
at_frame() {
  local due now
  if [ -z "$t_on" ]; then
    for _ in $(seq 1 2000); do
      grep -q "game on" "$work/err" && break
      sleep 0.005
    done
    t_on=$(now_ms)
  fi
  due=$(( t_on + $1 * 1000 / 60 ))
  now=$(now_ms)
  [ "$due" -gt "$now" ] && sleep "$(awk -v ms=$((due - now)) 'BEGIN {printf "%.3f", ms / 1000}')"
  return 0
}

# The frame rate the window presented at lately, from the game's trace.
presented() {
  grep "pictures in" "$work/err" | tail -n 1 |
    awk -v l="$1" '{printf "%-26s %5.1f pictures a second\n", l, $2 / $5}'
}

# Milliseconds from launch to a line of the game's start-up trace.
trace_ms() {
  for _ in $(seq 1 600); do
    if grep -q "$1" "$work/err"; then
      echo $(( $(now_ms) - t_launch ))
      return
    fi
    sleep 0.005
  done
  echo "none"
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}

cpu_ticks() { awk '{print $14 + $15}' "$1"; }
rss_mb() { awk '/^VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status"; }
threads() { awk '/^Threads/ {print $2}' "/proc/$pid/status"; }

# One line: resident memory, threads and CPU over the sampling time.
sample() {
  local label="$1" p0 m0 p1 m1
  p0=$(cpu_ticks "/proc/$pid/stat")
  m0=$(cpu_ticks "/proc/$pid/task/$pid/stat")
  sleep "$seconds"
  p1=$(cpu_ticks "/proc/$pid/stat")
  m1=$(cpu_ticks "/proc/$pid/task/$pid/stat")
  awk -v l="$label" -v r="$(rss_mb)" -v t="$(threads)" -v p=$((p1 - p0)) -v m=$((m1 - m0)) \
    -v s="$seconds" -v k="$ticks" \
    'BEGIN {printf "%-26s %5d MB  %3d threads  cpu %5.1f %% (main thread %5.1f %%)\n",
            l, r, t, 100 * p / k / s, 100 * m / k / s}'
}

window_id() {
  for _ in $(seq 1 100); do
    local w
    w=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -n 1 || true)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.05
  done
}

echo "window_probe: $binary, $(xdpyinfo 2>/dev/null | awk '/dimensions/ {print $2}') screen"

mkdir -p "$work/save"
launch
echo "first picture, first start:  $(trace_ms "first picture") ms"
echo "title, first start:          $(trace_ms "game on") ms"
win=$(window_id)
[ -n "$win" ] && echo "window: $(xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}')"
at_frame 560  # the logos are over: the title moves
sample "title (animated)"
presented "title (animated)"
if [ -n "$win" ]; then
  xdotool windowminimize "$win" 2>/dev/null || true
  xdotool windowunmap "$win"  # no window manager under Xvfb: hidden as a minimise leaves it
  sleep 1
  sample "title, minimised"
  xdotool windowactivate "$win" 2>/dev/null || xdotool windowmap "$win"
  sleep 1
fi
stop

launch
echo "first picture, from cache:   $(trace_ms "first picture") ms"
echo "title, from cache:           $(trace_ms "game on") ms"
stop
for _ in 1 2 3 4 5 6 7; do
  launch
  trace_ms "game on"
  stop
done | sort -n | awk '{v[NR] = $1} END {printf "title, from cache, median of %d: %s ms (%s to %s)\n", NR, v[int((NR + 1) / 2)], v[1], v[NR]}'

# The menu as a new player meets it, frames at 60 a second: the day's bonus shown at 300, its
# reveal over by 400; a press then closes it and the news comes up; "No" and a press glide down
# to the main page. Each sampled while it stands.
fps=60
span=$(( seconds * fps ))
menu_script() {  # the frame the news is closed at, then any further lines
  local close=$1
  shift
  printf '%s\n' "300 press 360 240" "301 release 360 240" "$((close - 20)) press 360 240" \
    "$((close - 19)) release 360 240" "$close press 480 380" "$((close + 1)) release 480 380" \
    "$((close + 20)) press 360 240" "$((close + 21)) release 360 240" "$@"
}
fresh_save
printf '%s\n' "300 press 360 240" "301 release 360 240" > "$work/bonus.script"
launch --seed 1 --today 5 --script "$work/bonus.script"
at_frame 410
sample "daily bonus pop-up"
stop
fresh_save
printf '%s\n' "300 press 360 240" "301 release 360 240" "400 press 360 240" \
  "401 release 360 240" > "$work/news.script"
launch --seed 1 --today 5 --script "$work/news.script"
at_frame 460
sample "news pop-up"
stop

# The pages: the main page, the shop, back, the profile; then what the menu holds.
fresh_save
shop_at=$(( 540 + span ))
back_at=$(( shop_at + 60 + span ))
menu_script 420 "$shop_at press 180 155" "$((shop_at + 1)) release 180 155" \
  "$back_at press 360 434" "$((back_at + 1)) release 360 434" \
  "$((back_at + 60)) press 540 155" "$((back_at + 61)) release 540 155" > "$work/pages.script"
launch --seed 1 --today 5 --script "$work/pages.script"
at_frame 520
sample "main page"
at_frame $(( shop_at + 50 ))
sample "shop"
at_frame $(( back_at + 120 ))
sample "profile"
awk '/^VmRSS/ {printf "menu pages visited:        %5.0f MB resident\n", $2 / 1024}' "/proc/$pid/status"
stop

# A mystery box opened in the shop: coins and boxes from the development keys on the main
# page, the shop, five categories on to the boxes, one opened.
fresh_save
menu_script 420 "500 keydown shift" "520 keyup shift" "540 press 180 155" "541 release 180 155" \
  "600 press 628 38" "601 release 628 38" "630 press 628 38" "631 release 628 38" \
  "660 press 628 38" "661 release 628 38" "690 press 628 38" "691 release 628 38" \
  "720 press 628 38" "721 release 628 38" "780 press 520 150" "781 release 520 150" \
  > "$work/mystery.script"
launch --dev --seed 1 --today 5 --script "$work/mystery.script"
at_frame 790
sample "mystery box reveal"
stop

# Into a run and paused, then the results: the recorded first round, cut where it pauses
# (the first Space let go) and where it ends the run (the next release, on "End").
round="$here/scripts/first_run.script"
pause_at=$(awk '$2 == "keyup" && $3 == "space" {print $1; exit}' "$round")
end_at=$(awk -v p="$pause_at" '$1 > p && $2 == "release" {print $1; exit}' "$round")
awk -v f="$pause_at" '/^[0-9]/ && $1 <= f' "$round" > "$work/pause.script"
fresh_save
launch --seed 1 --today 5 --script "$work/pause.script"
# The script counts frames, and a software window may draw the run below 60 a second: the
# wait allows for half that, and the pause screen's focus mark settling after the last key.
sleep $(( pause_at / 30 + 4 ))
sample "run, paused"
stop

# The results after that run, the count over, waiting for a press.
awk -v f="$end_at" '/^[0-9]/ && $1 <= f' "$round" > "$work/results.script"
fresh_save
launch --seed 1 --today 5 --script "$work/results.script"
sleep $(( end_at / 60 + 14 ))
sample "results, waiting"
stop

# Late waves with the field full, the bot flying the worm.
echo "1 keydown shift" > "$work/waves.script"
fresh_save
launch --dev --autoplay --seed 1 --script "$work/waves.script"
sleep 20
sample "heavy run (waves 700+)"
grep "pictures in" "$work/err" | tail -n 3 | sed 's/^borvash: /heavy run, presented: /'
awk '/^VmHWM/ {printf "heavy run, peak resident:   %.0f MB\n", $2 / 1024}' "/proc/$pid/status"
stop
