#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Builds Qt's base module (Core, Gui, Widgets, Test) for 64-bit Windows with
# the MinGW-w64 cross compiler, from Debian's source package of the same Qt
# version as the build machine's Qt tools, and prints the prefix it is in.
#
#   qt_prefix=$(scripts/build-qt-windows.sh)            # build, or reuse the cached build
#   scripts/build-qt-windows.sh --configure-only        # download and configure, then stop
#
# The build goes to ${TINQUA_CACHE_DIR:-~/.cache/tinqua}/qt-<version>-mingw-w64-<hash>, the
# hash taken over the configure options and the source fixes below, and is not repeated while
# that folder is complete. A prefix already built with exactly these options may seed the
# cache instead of the 25-55 minute compile: TINQUA_QT_WINDOWS_SEED names its tarball
# (checked against its sha256); without the file the build is made from source.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

qt_version=6.4.2
cache=${TINQUA_CACHE_DIR:-$HOME/.cache/tinqua}
seed=${TINQUA_QT_WINDOWS_SEED:-}
seed_sha256=b03e8da8921f18f5e6b3d9b16e1f131547d4a0fd51fb100c78676ad291feecd1
jobs=${TINQUA_QT_JOBS:-$(nproc)}

configure_only=false
if [ "${1:-}" = --configure-only ]; then
    configure_only=true
fi

log() { echo "build-qt-windows: $*" >&2; }

# Shared DLLs, Release, only what Tinqua and its tests use. The third-party
# libraries come bundled with Qt: MinGW has no system copies of them here.
# direct2d, jpeg and freetype off take a sixth of the objects away.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF -DFEATURE_pkg_config=OFF -DFEATURE_direct2d=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_freetype=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
)
# Raise when a change to the source fixes below changes what is built.
source_fixes_revision=1
# The hash these options and fixes had when the seed tarball was built.
seed_options_hash=fce014cfcf2f

options_hash=$(printf '%s\n' "qt $qt_version" "fixes $source_fixes_revision" "${qt_options[@]}" |
    sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-mingw-w64-$options_hash

if [ -f "$prefix/.complete" ] && ! $configure_only; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"

if [ -n "$seed" ] && [ "$options_hash" = "$seed_options_hash" ] && [ -f "$seed" ] && ! $configure_only; then
    log "seeding $prefix from $seed"
    if [ "$(sha256sum <"$seed" | cut -d' ' -f1)" != "$seed_sha256" ]; then
        log "$seed does not have the expected sha256; not used"
    else
        rm -rf "$prefix.part"
        mkdir -p "$prefix.part"
        tar -xzf "$seed" -C "$prefix.part" --strip-components=1
        touch "$prefix.part/.complete"
        rm -rf "$prefix"
        mv "$prefix.part" "$prefix"
        echo "$prefix"
        exit 0
    fi
fi

# ---- Sources: Debian's qt6-base, without touching the machine's apt state ----
work=$cache/qt-$qt_version-mingw-w64-work
mkdir -p "$work/download"
orig=$work/download/qt6-base_$qt_version+dfsg.orig.tar.xz
if [ ! -f "$orig" ]; then
    mirror=${TINQUA_DEBIAN_MIRROR:-}
    if [ -z "$mirror" ]; then
        # the Debian mirror apt already uses (deb822 or one-line sources)
        mirror=$({ grep -hs -E '^URIs:|^deb ' /etc/apt/sources.list.d/*.sources \
                       /etc/apt/sources.list.d/*.list /etc/apt/sources.list || true; } |
                     grep -v security | head -1 |
                     sed -E 's/^URIs:[[:space:]]*//; s/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?//; s/[[:space:]].*//')
        mirror=${mirror:-http://deb.debian.org/debian}
    fi
    apt_dir=$work/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
    cat >"$apt_dir/sources.sources" <<EOF
Types: deb-src
URIs: $mirror
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt_private=(-o Dir::Etc::sourcelist="$apt_dir/sources.sources" -o Dir::Etc::sourceparts=/dev/null
                 -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir"
                 -o Dir::Cache::archives="$apt_dir/archives" -o Debug::NoLocking=1)
    log "fetching the qt6-base source index from $mirror"
    apt-get "${apt_private[@]}" -qq update
    (cd "$work/download" && apt-get "${apt_private[@]}" -qq source --download-only qt6-base)
    [ -f "$orig" ] || { log "Debian's qt6-base is not version $qt_version"; exit 1; }
    # Wine's tablet headers (LGPL) stand in for the wintab folder the dfsg tarball lacks.
    (cd "$work/download" && rm -f libwine-dev_*.deb && apt-get -qq download libwine-dev)
fi

src=$work/qtbase-$options_hash
if [ ! -f "$src/.fixed" ]; then
    log "unpacking $(basename "$orig")"
    rm -rf "$src"
    mkdir -p "$src"
    tar -xJf "$orig" -C "$src" --strip-components=1

    wine_dev=$work/download/wine-dev
    rm -rf "$wine_dev"
    dpkg -x "$(find "$work/download" -name 'libwine-dev_*.deb' | head -1)" "$wine_dev"
    wintab=$src/src/3rdparty/wintab
    mkdir -p "$wintab"
    for header in wintab.h pktdef.h; do
        found=$(find "$wine_dev" -name "$header" -path '*windows*' | head -1)
        [ -n "$found" ] || { log "libwine-dev has no $header"; exit 1; }
        {
            echo '#include <windows.h>'
            echo '#include <_mingw_dxhelper.h>'
            echo '#ifndef API'
            echo '#define API WINAPI'
            echo '#endif'
            cat "$found"
        } >"$wintab/$header"
    done

    # Qt 6.4 fails to compile two feature combinations used here; one guard each.
    plugin=$src/src/plugins/platforms/windows
    # opengl off leaves dynamicgl on, and the window code names the GL context.
    grep -q '^#if QT_CONFIG(dynamicgl)$' "$plugin/qwindowswindow.cpp"
    sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
        "$plugin/qwindowswindow.cpp"
    # direct2d off still names the DirectWrite font database.
    grep -q '^#if QT_CONFIG(directwrite3)$' "$plugin/qwindowsintegration.cpp"
    sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$plugin/qwindowsintegration.cpp"
    touch "$src/.fixed"
fi

# ---- Configure, build, install ----
build=$work/build-$options_hash
log "configuring into $build"
cmake -G Ninja -S "$src" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix.part" "${qt_options[@]}" >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; exit 1; }
if $configure_only; then
    log "configured; the log is $work/configure.log"
    exit 0
fi
log "building (about 50 CPU-minutes)"
cmake --build "$build" -j"$jobs" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
rm -rf "$prefix.part"
cmake --install "$build" >"$work/install.log" 2>&1 || { tail -40 "$work/install.log" >&2; exit 1; }
touch "$prefix.part/.complete"
rm -rf "$prefix"
mv "$prefix.part" "$prefix"
# The build tree is 850 MB and no longer needed.
rm -rf "$build" "$src"
echo "$prefix"
