#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see ./play.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target borvash -j"$(nproc)"
exec build/borvash "$@"
