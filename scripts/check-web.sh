#!/usr/bin/env bash
# Plays the browser build in Debian's Chromium, headless, through its DevTools protocol.
#
#   scripts/check-web.sh [SITE] [--shots DIR] [--width W --height H]
#
# SITE defaults to build/web/site (scripts/build-web.sh makes it; --check runs this after).
# Serves it on 127.0.0.1, waits for the title, clicks and types through the daily bonus and
# the main page into a run and back, reloads and checks the progress is kept, opens a second
# tab and checks it is told, measures the frame rate in the page (the title and a heavy run)
# and tries the phone form by touch (held upright first). Screenshots go to DIR (default
# /tmp/borvash-web-shots).
# Run as root on a fresh machine, it installs Chromium and Python's websockets. Prints one
# line per check and exits non-zero when any fails.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
site=$repo/build/web/site
if [[ $# -gt 0 && $1 != -* ]]; then
    site=$1
    shift
fi
[[ -f $site/index.html ]] || { echo "no site at $site: run scripts/build-web.sh" >&2; exit 1; }

# shellcheck source=scripts/debian-sources.sh
. "$repo/scripts/debian-sources.sh"
need_packages chromium python3-websockets
# Debian's Python, where Debian's websockets lives (another python3 may come first on PATH).
exec /usr/bin/python3 "$repo/scripts/check_web.py" "$site" --chromium /usr/bin/chromium "$@"
