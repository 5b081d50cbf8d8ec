#!/usr/bin/env bash
# Cross-compiles the game for 64-bit Windows on a Debian 12 machine and packs a zip.
#
#   scripts/build-windows.sh            # build/windows/borvash-windows-x86_64.zip
#   scripts/build-windows.sh --check    # the same, then scripts/check-windows.sh under wine
#
# SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and freetype are built from Debian's own source
# packages with mingw-w64 and kept in a cache folder keyed by their versions and the
# compiler's, so only the first run builds them ($BORVASH_WINDOWS_CACHE, default
# ~/.cache/borvash-windows). Run as root on a fresh machine, it installs what it needs.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=${BORVASH_JOBS:-6}
check=0
for a in "$@"; do
    case "$a" in
    --check) check=1 ;;
    -h | --help)
        sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "build-windows.sh: unknown argument: $a" >&2
        exit 2
        ;;
    esac
done

triplet=x86_64-w64-mingw32
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
out=$repo/build/windows
cache_root=${BORVASH_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/borvash-windows}
# Bump when the way the libraries are configured changes: the cache key follows it.
recipe=2

# shellcheck source=scripts/debian-sources.sh
. "$repo/scripts/debian-sources.sh"

# --- the machine's packages ------------------------------------------------------------
# The native SDL packages build the tool that draws the icon.
needed=(g++-mingw-w64-x86-64-posix g++ cmake make dpkg-dev zip fonts-comic-neue fonts-dejavu-core
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev)
((check)) && needed+=(wine64 imagemagick xvfb xauth unzip)
need_packages "${needed[@]}"
need_deb_src

# --- Debian's source packages ----------------------------------------------------------
sources=(freetype libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)
declare -A versions
source_key "recipe=$recipe compiler=$($triplet-gcc-posix -dumpfullversion)" "${sources[@]}"
deps=$cache_root/deps-$(printf '%s' "$key" | sha256sum | cut -c1-16)

# CMake options of a source package's Windows build.
cmake_options() {
    case "$1" in
    freetype)
        echo -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
            -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DBUILD_SHARED_LIBS=ON
        ;;
    libsdl2) echo -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF ;;
    libsdl2-image)
        # stb_image reads PNG, miniz writes it, nanosvg draws SVG: no outside libraries. The
        # "vendored" switch only keeps the installed config from asking for libjpeg and libpng.
        echo -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
            -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
            -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF \
            -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_TGA=OFF \
            -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_QOI=OFF \
            -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
        ;;
    libsdl2-mixer)
        # The game's sound is made in memory: plain sample playback is all it needs.
        echo -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
            -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
            -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
        ;;
    libsdl2-ttf) echo -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF ;;
    esac
}
configure_for_windows() {
    # shellcheck disable=SC2046  # the options are words on purpose
    cmake -S "$2" -B "$3" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" \
        -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_BUILD_TYPE=Release $(cmake_options "$1")
}
build_sources "$deps" "$key" configure_for_windows "${sources[@]}"

# --- the game --------------------------------------------------------------------------
draw_icons "$out"

say "building the game"
game_folder "$out/game" "$deps"
cmake -S "$repo" -B "$out/game" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBORVASH_TESTS=OFF -DBORVASH_BENCH=OFF -DBORVASH_WINDOWS_ICON="$out/host/icons/borvash.ico" \
    "${launcher[@]}" \
    >"$out/configure.log" 2>&1 || { tail -n 40 "$out/configure.log" >&2; exit 1; }
cmake --build "$out/game" --target borvash -j"$jobs"

# --- the zip ---------------------------------------------------------------------------
say "packing"
stage=$out/borvash
rm -rf "$stage"
mkdir -p "$stage/fonts" "$stage/licences"
cp "$out/game/borvash.exe" "$stage/"
$triplet-strip "$stage/borvash.exe"

# Every DLL the exe needs, and theirs, from the built libraries or the compiler's runtime;
# the ones Windows itself has are not found in either and stay out.
dll_dirs=("$deps/bin" "$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")"
    "/usr/$triplet/lib")
find_dll() {
    for d in "${dll_dirs[@]}"; do
        f=$(find "$d" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)
        [[ -n $f ]] && { echo "$f"; return 0; }
    done
    return 0
}
queue=("$stage/borvash.exe")
while ((${#queue[@]})); do
    bin=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
        [[ -e $stage/$name ]] && continue
        f=$(find_dll "$name")
        [[ -n $f ]] || continue
        cp "$f" "$stage/$name"
        $triplet-strip --strip-unneeded "$stage/$name"
        queue+=("$stage/$name")
    done < <($triplet-objdump -p "$bin" | sed -n 's/^\s*DLL Name: //p')
done

fonts=(/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
cp "${fonts[@]}" "$stage/fonts/"
cp /usr/share/doc/fonts-comic-neue/copyright "$stage/fonts/ComicNeue-LICENCE.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/fonts/DejaVu-LICENCE.txt"
cp -r "$deps/licences/." "$stage/licences/"
gcc_doc=/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
[[ -f $gcc_doc ]] || gcc_doc=/usr/share/doc/gcc-mingw-w64-base/copyright
mkdir -p "$stage/licences/mingw-w64-runtime"
cp "$gcc_doc" "$stage/licences/mingw-w64-runtime/gcc-copyright"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64-runtime/copyright" 2>/dev/null || true
sed "s/@VERSION@/$(sed -n 's/^project(borvash VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")/" \
    "$repo/packaging/windows/README.txt" | sed 's/$/\r/' >"$stage/README.txt"

zip_file=$out/borvash-windows-x86_64.zip
rm -f "$zip_file"
(cd "$out" && zip -q -r -X "$zip_file" borvash)
say "$zip_file ($(du -k "$zip_file" | cut -f1) KiB)"

if ((check)); then
    "$repo/scripts/check-windows.sh" "$zip_file"
fi
