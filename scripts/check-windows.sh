#!/usr/bin/env bash
# Runs the Windows zip under wine, headless, and compares it with the Linux build.
#
#   scripts/check-windows.sh [ZIP]     # default build/windows/borvash-windows-x86_64.zip
#
# Needs wine64, imagemagick and xvfb (scripts/build-windows.sh --check installs them) and
# builds the Linux game in build/windows/host for the reference run and picture.
# Prints one line per check and exits non-zero when any fails.
set -uo pipefail

# One short run opens a real window: give wine a display from the start.
if [[ -z ${DISPLAY:-} ]] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
zip_file=${1:-$repo/build/windows/borvash-windows-x86_64.zip}
# The Linux reference: the native build that scripts/build-windows.sh made for the icon.
host=${BORVASH_LINUX_BUILD:-$repo/build/windows/host}
linux=$host/borvash
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
# Frames of the first-run script to compare: the menu, the run with its HUD, the results.
read -r -a shot_frames <<<"${BORVASH_CHECK_FRAMES:-300 600 900}"
# Most pixels must match; the rest may differ by rounding in the two C libraries.
max_rmse=${BORVASH_CHECK_MAX_RMSE:-0.02}

[[ -f $zip_file ]] || { echo "no zip at $zip_file: run scripts/build-windows.sh" >&2; exit 1; }
[[ -x $wine ]] || { echo "wine64 is not installed" >&2; exit 1; }
for tool in compare unzip; do
    command -v $tool >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
if [[ ! -f $host/CMakeCache.txt ]]; then
    cmake -S "$repo" -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBORVASH_TESTS=OFF \
        -DBORVASH_BENCH=OFF >/dev/null || exit 1
fi
cmake --build "$host" --target borvash -j"${BORVASH_JOBS:-6}" >/dev/null || exit 1

work=$(mktemp -d "${TMPDIR:-/tmp}/borvash-wine.XXXXXX")
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
trap '"$wineserver" -k 2>/dev/null; "$wineserver" -w 2>/dev/null; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads the command line in the locale's encoding: UTF-8, whatever the caller had.
export LC_ALL=C.UTF-8
# No window and no sound card here: the game must carry on without either.
export SDL_AUDIODRIVER=dummy
# The first start of a fresh prefix sets it up; it is not part of any check.
"$wine" cmd /c exit >"$work/wineboot.txt" 2>&1
# Unpacked where a player might: a folder whose name is not plain ASCII.
game_dir=$WINEPREFIX/drive_c/Spiele/Würmer
mkdir -p "$game_dir"
(cd "$game_dir" && unzip -q "$zip_file") || { echo "cannot unpack $zip_file" >&2; exit 1; }
exe='C:\Spiele\Würmer\borvash\borvash.exe'
# Windows paths of the scratch folders, through the prefix's C: drive.
mkdir -p "$WINEPREFIX/drive_c/check"
win_dir() { mkdir -p "$WINEPREFIX/drive_c/check/$1"; echo "C:\\check\\$1"; }
unix_dir() { echo "$WINEPREFIX/drive_c/check/$1"; }

failures=0
result() { # name ok detail
    if [[ $2 == ok ]]; then printf 'ok    %-34s %s\n' "$1" "$3"; else
        printf 'FAIL  %-34s %s\n' "$1" "$3"
        failures=$((failures + 1))
    fi
}
run_wine() { "$wine" "$exe" "$@"; }

run_wine --version >"$work/version.txt" 2>&1
rc=$?
[[ $rc -eq 0 && $(tr -d '\r' <"$work/version.txt") == "borvash "* ]] &&
    result version ok "$(tr -d '\r' <"$work/version.txt")" || result version fail "exit $rc"

# A windowed start without --save-dir: the save goes to the user's application data.
if [[ -n ${DISPLAY:-} ]]; then
    run_wine --frames 300 --seed 1 >"$work/window.txt" 2>&1
    rc=$?
    appdata=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -ipath '*/AppData/Roaming' | head -n1)
    if [[ $rc -eq 0 && -s $appdata/borvash/borvash/savefile.ini ]]; then
        result "window, 300 frames" ok "exit 0, save in %APPDATA%\\borvash\\borvash\\savefile.ini"
    else
        result "window, 300 frames" fail "exit $rc: $(tr -d '\r' <"$work/window.txt" | tail -n2)"
    fi
else
    echo "skip  window, 300 frames               no display (install xvfb)"
fi

# Bad arguments: exit code 2 and a message naming the fault.
bad_args=("--bogus|unknown argument '--bogus'" "--frames|--frames needs a positive number"
    "--frames abc|--frames needs a positive number" "--platform tv|unknown platform 'tv'"
    "--seed|--seed needs a whole number" "--screenshot nope|--screenshot needs FRAME:FILE.png")
for case in "${bad_args[@]}"; do
    args=${case%%|*} want=${case#*|}
    # shellcheck disable=SC2086  # the arguments are words on purpose
    run_wine $args >"$work/bad.out" 2>"$work/bad.err"
    rc=$?
    msg=$(tr -d '\r' <"$work/bad.err" | head -n1)
    if [[ $rc -eq 2 && $msg == "borvash: "* && $msg == *"$want"* ]]; then
        result "bad argument '$args'" ok "exit 2: $msg"
    else
        result "bad argument '$args'" fail "exit $rc: $msg"
    fi
done

# 600 frames from a fresh save folder: the whole save file, the same as the Linux one.
run_wine --headless --frames 600 --seed 1 --save-dir "$(win_dir frames600)" >"$work/f600.txt" 2>&1
rc=$?
"$linux" --headless --frames 600 --seed 1 --save-dir "$work/linux600" >/dev/null 2>&1
save=$(unix_dir frames600)/savefile.ini
if [[ $rc -ne 0 ]]; then
    result "600 frames" fail "exit $rc: $(tail -n2 "$work/f600.txt")"
elif [[ ! -s $save ]]; then
    result "600 frames" fail "no savefile.ini"
elif cmp -s "$save" "$work/linux600/savefile.ini"; then
    result "600 frames" ok "exit 0, savefile.ini $(wc -c <"$save") bytes, identical to Linux"
else
    result "600 frames" fail "savefile.ini differs from Linux: $(diff "$save" "$work/linux600/savefile.ini" | head -n3 | tr '\n' ' ')"
fi
if [[ -s $save ]]; then
    leftovers=$(find "$(unix_dir frames600)" -maxdepth 1 -type f ! -name savefile.ini ! -name '*.lock' \
        ! -name '*.bak')
    [[ -z $leftovers ]] && result "no temporary files left" ok "$(ls "$(unix_dir frames600)" | tr '\n' ' ')" ||
        result "no temporary files left" fail "$leftovers"
fi

# A second run over that save replaces the file in place (the rename over an existing file).
if [[ -s $save ]]; then
    run_wine --headless --frames 600 --seed 1 --save-dir 'C:\check\frames600' >"$work/again.txt" 2>&1
    rc=$?
    if [[ $rc -eq 0 ]] && cmp -s "$save" "$work/linux600/savefile.ini" &&
        [[ -z $(find "$(unix_dir frames600)" -maxdepth 1 -type f ! -name savefile.ini ! -name '*.lock' ! -name '*.bak') ]]; then
        result "600 frames again" ok "exit 0, save replaced whole"
    else
        result "600 frames again" fail "exit $rc: $(ls "$(unix_dir frames600)" | tr '\n' ' ')"
    fi
fi

# Two copies on one save folder: the second is refused while the first holds the lock.
lock_dir=$(win_dir locked)
"$wine" "$exe" --headless --autoplay --frames 2000000 --seed 1 --save-dir "$lock_dir" \
    >"$work/first.txt" 2>&1 &
first=$!
for _ in $(seq 200); do
    [[ -e $(unix_dir locked)/borvash.lock ]] && break
    sleep 0.1
done
if [[ -e $(unix_dir locked)/borvash.lock ]]; then
    run_wine --headless --frames 60 --save-dir "$lock_dir" >"$work/second.txt" 2>&1
    rc=$?
    msg=$(tr -d '\r' <"$work/second.txt" | grep '^borvash:' | head -n1)
    [[ $rc -eq 4 && $msg == *"already running"* ]] && result "second copy, same folder" ok "exit 4: ${msg:0:60}..." ||
        result "second copy, same folder" fail "exit $rc: $msg"
else
    result "second copy, same folder" fail "the first copy made no lock file"
fi
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null

# The same scripted pictures on both: a pixel-difference figure for each.
last_frame=0
win_shots=() linux_shots=()
for f in "${shot_frames[@]}"; do
    ((f > last_frame)) && last_frame=$f
    win_shots+=(--screenshot "$f:C:\\check\\shot-$f.png")
    linux_shots+=(--screenshot "$f:$work/linux-$f.png")
done
shot_args=(--headless --seed 1 --frames $((last_frame + 1)))
win_dir shot >/dev/null
cp "$repo/scripts/first_run.script" "$(unix_dir shot)/"
run_wine "${shot_args[@]}" --script 'C:\check\shot\first_run.script' --save-dir 'C:\check\shot' \
    "${win_shots[@]}" >"$work/shot.txt" 2>&1
rc=$?
"$linux" "${shot_args[@]}" --script "$repo/scripts/first_run.script" --save-dir "$work/linuxshot" \
    "${linux_shots[@]}" >/dev/null 2>&1
for f in "${shot_frames[@]}"; do
    win_png=$WINEPREFIX/drive_c/check/shot-$f.png linux_png=$work/linux-$f.png
    if [[ $rc -ne 0 || ! -s $win_png || ! -s $linux_png ]]; then
        result "screenshot frame $f" fail "exit $rc: $(tr -d '\r' <"$work/shot.txt" | tail -n2)"
        continue
    fi
    ae=$(compare -metric AE "$win_png" "$linux_png" null: 2>&1)
    rmse=$(compare -metric RMSE "$win_png" "$linux_png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    total=$(identify -format '%[fx:w*h]' "$linux_png")
    detail="$ae of $total pixels differ, RMSE $rmse"
    if awk -v r="$rmse" -v m="$max_rmse" 'BEGIN { exit !(r != "" && r <= m) }'; then
        result "screenshot frame $f" ok "$detail"
    else
        result "screenshot frame $f" fail "$detail"
    fi
    if [[ -n ${BORVASH_CHECK_KEEP:-} ]]; then
        mkdir -p "$BORVASH_CHECK_KEEP"
        cp "$win_png" "$BORVASH_CHECK_KEEP/windows-$f.png"
        cp "$linux_png" "$BORVASH_CHECK_KEEP/linux-$f.png"
        compare "$win_png" "$linux_png" "$BORVASH_CHECK_KEEP/difference-$f.png" 2>/dev/null
    fi
done

# Folders, script and picture with names beyond ASCII: each must be the file asked for.
mkdir -p "$WINEPREFIX/drive_c/check"
cp "$repo/scripts/first_run.script" "$WINEPREFIX/drive_c/check/Ablauf ö.script"
first_shot=${shot_frames[0]}
run_wine --headless --seed 1 --frames $((first_shot + 1)) --script 'C:\check\Ablauf ö.script' \
    --save-dir 'C:\check\Spielstände' --screenshot "$first_shot:C:\\check\\Bild ä.png" \
    >"$work/utf8.txt" 2>&1
rc=$?
utf8_png="$WINEPREFIX/drive_c/check/Bild ä.png"
if [[ $rc -eq 0 && -s $WINEPREFIX/drive_c/check/Spielstände/savefile.ini && -s $utf8_png ]] &&
    cmp -s "$utf8_png" "$WINEPREFIX/drive_c/check/shot-$first_shot.png"; then
    result "names beyond ASCII" ok "save in Spielstände, picture 'Bild ä.png' as above"
else
    result "names beyond ASCII" fail "exit $rc: $(tr -d '\r' <"$work/utf8.txt" | tail -n1); $(ls "$WINEPREFIX/drive_c/check" | tr '\n' ' ')"
fi

# A long bot run: a clean exit and the bot's closing line.
run_wine --headless --autoplay --frames 20000 --seed 1 --save-dir "$(win_dir autoplay)" \
    >"$work/auto.txt" 2>&1
rc=$?
last=$(tr -d '\r' <"$work/auto.txt" | grep '^autoplay: frames' | tail -n1)
linux_last=$("$linux" --headless --autoplay --frames 20000 --seed 1 --save-dir "$work/linuxauto" 2>&1 |
    grep '^autoplay: frames' | tail -n1)
same=$([[ $last == "$linux_last" ]] && echo "same as Linux" || echo "Linux: ${linux_last#autoplay: }")
if [[ $rc -eq 0 && -n $last && -s $(unix_dir autoplay)/savefile.ini ]]; then
    result "autoplay 20000 frames" ok "${last#autoplay: } ($same)"
else
    result "autoplay 20000 frames" fail "exit $rc: $(tail -n2 "$work/auto.txt")"
fi

echo "$failures failed"
[[ $failures -eq 0 ]]
