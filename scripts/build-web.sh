#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly) on a Debian 12 machine.
#
#   scripts/build-web.sh            # the site in build/web/site
#   scripts/build-web.sh --check    # the same, then scripts/check-web.sh in headless Chromium
#
# Play it with `python3 -m http.server 8000 --bind 127.0.0.1` in build/web/site and open
# http://127.0.0.1:8000/ (any static server does; no compression or special headers needed).
# SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and freetype are built from Debian's own source
# packages with Emscripten and kept in a cache folder keyed by their versions and the
# compiler's, so only the first run builds them ($BORVASH_WEB_CACHE, default
# ~/.cache/borvash-web). Run as root on a fresh machine, it installs what it needs. The last
# line it prints is the folder that holds index.html.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=${BORVASH_JOBS:-6}
check=0
for a in "$@"; do
    case "$a" in
    --check) check=1 ;;
    -h | --help)
        sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "build-web.sh: unknown argument: $a" >&2
        exit 2
        ;;
    esac
done

out=$repo/build/web
cache_root=${BORVASH_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/borvash-web}
# Bump when the way the libraries are configured changes: the cache key follows it.
recipe=1

# shellcheck source=scripts/debian-sources.sh
. "$repo/scripts/debian-sources.sh"

# --- the machine's packages ------------------------------------------------------------
# The native SDL packages build the tool that draws the icon; Emscripten's optimiser needs
# acorn, which Debian ships apart.
needed=(emscripten node-acorn g++ cmake make dpkg-dev fonts-comic-neue fonts-dejavu-core
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev)
((check)) && needed+=(chromium python3-websockets)
need_packages "${needed[@]}"
need_deb_src
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian ships Emscripten's system libraries built (its cache is frozen): nothing to make.
emcc_version=$(emcc -dumpversion)

# --- Debian's source packages ----------------------------------------------------------
sources=(freetype libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)
declare -A versions
source_key "recipe=$recipe emscripten=$emcc_version" "${sources[@]}"
deps=$cache_root/deps-$(printf '%s' "$key" | sha256sum | cut -c1-16)

# CMake options of a source package's browser build: static libraries, no threads (a page
# without special server headers has none).
cmake_options() {
    case "$1" in
    freetype)
        echo -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
            -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DBUILD_SHARED_LIBS=OFF
        ;;
    libsdl2) echo -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF ;;
    libsdl2-image)
        # stb_image reads PNG, miniz writes it, nanosvg draws SVG: no outside libraries.
        echo -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_BACKEND_STB=ON \
            -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF \
            -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
            -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
            -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
            -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
        ;;
    libsdl2-mixer)
        # The game's sound is made in memory: plain sample playback is all it needs.
        echo -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
            -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
            -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
        ;;
    libsdl2-ttf)
        echo -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
            -DSDL2TTF_SAMPLES=OFF
        ;;
    esac
}
configure_for_web() {
    # shellcheck disable=SC2046  # the options are words on purpose
    emcmake cmake -S "$2" -B "$3" -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" \
        -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_BUILD_TYPE=Release $(cmake_options "$1")
}
build_sources "$deps" "$key" configure_for_web "${sources[@]}"

# --- the game --------------------------------------------------------------------------
draw_icons "$out"

say "building the game"
game_folder "$out/game" "$deps"
emcmake cmake -S "$repo" -B "$out/game" -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" \
    -DCMAKE_BUILD_TYPE=Release -DBORVASH_TESTS=OFF -DBORVASH_BENCH=OFF "${launcher[@]}" \
    >"$out/configure.log" 2>&1 || { tail -n 40 "$out/configure.log" >&2; exit 1; }
cmake --build "$out/game" --target borvash -j"$jobs"

# --- the site --------------------------------------------------------------------------
say "laying out the site"
site=$out/site
rm -rf "$site"
mkdir -p "$site/licences"
cp "$out/game/borvash.js" "$out/game/borvash.wasm" "$out/game/borvash.data" "$site/"
cp "$repo/web/index.html" "$site/"
cp "$out/host/icons/hicolor/32x32/apps/borvash.png" "$site/icon-32.png"
cp "$out/host/icons/hicolor/256x256/apps/borvash.png" "$site/icon-256.png"
cp -r "$deps/licences/." "$site/licences/"
cp /usr/share/doc/fonts-comic-neue/copyright "$site/licences/ComicNeue-LICENCE.txt"
say "$(du -sk "$site" | cut -f1) KiB in $(find "$site" -type f | wc -l) files"

if ((check)); then
    "$repo/scripts/check-web.sh" "$site"
fi
echo "$site"
