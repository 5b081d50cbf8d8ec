# Shared by the scripts that build the game for another platform (build-windows.sh,
# build-web.sh): the machine's packages, libraries built from Debian's own source packages
# into a cache folder keyed by their versions, the icon drawn by a native build, and the
# game's build folder. Sourced, not run.

say() { printf '== %s\n' "$*"; }

# Installs the Debian packages that are missing (as root), or says how and stops.
need_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    say "installing ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# apt must know Debian's source packages: a deb-src entry for the archive it already uses.
need_deb_src() {
    grep -Eqs '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources && return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "apt has no deb-src entry; add one for the same archive as the deb entries." >&2
        exit 1
    fi
    say "adding deb-src entries for the archive apt already uses"
    # Debian's own archive only: other repositories may have no sources to offer.
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -e $f ]] && grep -Eq '^URIs:.*debian' "$f" || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f" >"/etc/apt/sources.list.d/borvash-src-$(basename "$f")"
    done
    if [[ -s /etc/apt/sources.list ]]; then
        sed -nE 's/^deb (.*debian.*)/deb-src \1/p' /etc/apt/sources.list \
            >/etc/apt/sources.list.d/borvash-src.list
    fi
    apt-get update -q
}

# The newest version apt offers of a source package.
source_version() {
    apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -V | tail -n1
}

# Sets `versions` (source package -> version, an associative array the caller declares) for
# the packages named, and `key`: the caller's recipe words, then every package and version.
source_key() {
    local s v
    key=$1
    shift
    for s in "$@"; do
        v=$(source_version "$s")
        if [[ -z $v ]]; then
            [[ $(id -u) -eq 0 ]] && apt-get update -q && v=$(source_version "$s")
            [[ -n $v ]] || { echo "no source package $s known to apt" >&2; exit 1; }
        fi
        versions[$s]=$v
        key+=" $s=$v"
    done
}

# build_sources DEPS KEY CONFIGURE PACKAGE...
# Unless DEPS already holds them, fetches each source package (at the version in `versions`),
# has `CONFIGURE package source-folder build-folder` configure it with CMake, then builds and
# installs it into DEPS with its licences; older caches beside DEPS go.
build_sources() {
    local deps=$1 key=$2 configure=$3 s upstream src l
    shift 3
    if [[ -f $deps/.complete ]]; then
        say "libraries from the cache: $deps"
        return 0
    fi
    say "building the libraries into $deps"
    rm -rf "$deps"
    work=$(mktemp -d "${TMPDIR:-/tmp}/borvash-src.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    # apt's download user must be able to write here.
    chmod 755 "$work"
    if [[ $(id -u) -eq 0 ]]; then chown _apt "$work" 2>/dev/null || true; fi
    for s in "$@"; do
        say "$s ${versions[$s]}"
        (cd "$work" && apt-get source -q "$s=${versions[$s]}" >"$work/$s.log" 2>&1) ||
            { cat "$work/$s.log" >&2; exit 1; }
        # The folder is named after the upstream version: no epoch, no Debian revision.
        upstream=${versions[$s]#*:}
        src=$work/$s-${upstream%-*}
        "$configure" "$s" "$src" "$work/build-$s" >"$work/$s.configure.log" 2>&1 ||
            { tail -n 40 "$work/$s.configure.log" >&2; exit 1; }
        cmake --build "$work/build-$s" -j"$jobs" >"$work/$s.build.log" 2>&1 ||
            { tail -n 40 "$work/$s.build.log" >&2; exit 1; }
        cmake --install "$work/build-$s" >/dev/null
        # Licences go out with the libraries.
        mkdir -p "$deps/licences/$s"
        cp "$src/debian/copyright" "$deps/licences/$s/copyright"
        for l in LICENSE.txt COPYING.txt docs/LICENSE.TXT docs/FTL.TXT; do
            [[ -f $src/$l ]] && cp "$src/$l" "$deps/licences/$s/"
        done
    done
    printf '%s\n' "$key" >"$deps/.complete"
    # Libraries of older versions are not used again.
    find "$(dirname "$deps")" -maxdepth 1 -name 'deps-*' ! -path "$deps" -exec rm -rf {} +
}

# CMake options that keep the caller's compiler launcher (ccache and the like), in `launcher`.
launcher=()
[[ -n ${CMAKE_CXX_COMPILER_LAUNCHER:-} ]] &&
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER")

# draw_icons OUT: a native build in OUT/host whose tool draws the icon into OUT/host/icons.
draw_icons() {
    say "drawing the icon"
    mkdir -p "$1"
    cmake -S "$repo" -B "$1/host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBORVASH_TESTS=OFF \
        -DBORVASH_BENCH=OFF "${launcher[@]}" >"$1/host-configure.log" 2>&1 ||
        { tail -n 40 "$1/host-configure.log" >&2; exit 1; }
    cmake --build "$1/host" --target borvash_icons -j"$jobs" >"$1/host-build.log" 2>&1 ||
        { tail -n 40 "$1/host-build.log" >&2; exit 1; }
}

# game_folder FOLDER DEPS: the game's build folder for the libraries in DEPS. A build made
# against other libraries keeps their paths in its CMake cache, so it starts afresh.
game_folder() {
    if [[ -f $1/.deps && $(cat "$1/.deps") != "$2" ]]; then rm -rf "$1"; fi
    mkdir -p "$1"
    printf '%s\n' "$2" >"$1/.deps"
}
