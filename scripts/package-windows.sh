#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Builds Tinqua for 64-bit Windows on this Linux machine and packs it:
#   scripts/package-windows.sh
# writes build-win/package/tinqua-<version>-windows-x64.zip (a portable copy)
# and build-win/package/tinqua-<version>-setup.exe (the installer). Qt for
# Windows is built first when it is not cached (scripts/build-qt-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
tinqua_install_missing "${TINQUA_WINDOWS_PACKAGES[@]}"

build=${TINQUA_WINDOWS_BUILD_DIR:-build-win}
qt_prefix=$(scripts/build-qt-windows.sh)

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_PREFIX_PATH="$qt_prefix" -DCMAKE_BUILD_TYPE=Release -DTINQUA_WERROR=ON \
    "${launcher[@]}" >/dev/null
# shellcheck disable=SC2086 # a list of targets
cmake --build "$build" -j"$(nproc)" --target ${TINQUA_WINDOWS_TARGETS:-tinqua}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$build/stage
package=$build/package
rm -rf "$stage" "$package"
mkdir -p "$package"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
# The Qt and MinGW DLLs come with their symbol tables.
find "$stage" -iname '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The notices name the Debian packages the libraries came from; they must be
# the versions this build used, or the notices would point to other sources.
notices=$stage/THIRD-PARTY-NOTICES.txt
while read -r debian_package expected; do
    # shellcheck disable=SC2016 # dpkg-query's own field syntax
    installed=$(dpkg-query -W -f '${Version}' "$debian_package" 2>/dev/null ||
        apt-cache show --no-all-versions "$debian_package" 2>/dev/null | sed -n 's/^Version: //p')
    if [ "$installed" != "$expected" ]; then
        echo "THIRD-PARTY-NOTICES.txt names $debian_package $expected, but this build used ${installed:-none}" >&2
        exit 1
    fi
done < <(sed -n 's/^ *Debian package checked: //p' "$notices")
# The licence texts that Debian keeps in common files, and Debian's copyright
# files that list the third parties' own notices.
for text in /usr/share/common-licenses/LGPL-3 /usr/share/common-licenses/GPL-3 \
    /usr/share/common-licenses/LGPL-2.1 /usr/share/doc/libqt6core6/copyright \
    /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright \
    /usr/share/doc/mingw-w64-x86-64-dev/copyright; do
    printf '\n\n==== %s ====\n\n' "$text"
    cat "$text"
done >>"$notices"
# What the installer's licence page shows: Tinqua's licence and the list of
# third parties (the full texts are installed beside the program).
licence_page=$build/licence-page.txt
{
    cat LICENSE
    printf '\n\n'
    sed '/^The full texts follow/,$d' dist/windows/THIRD-PARTY-NOTICES.txt
    echo "The full license texts are in THIRD-PARTY-NOTICES.txt in the program folder."
} >"$licence_page"
# Texts for Windows' editors end their lines in CR LF.
for text in "$stage"/*.txt "$licence_page"; do
    sed -i 's/\r*$/\r/' "$text"
done

# Every DLL the program or a plugin imports is either a Windows system DLL or
# one of ours, which must then be in the program folder.
objdump=x86_64-w64-mingw32-objdump
missing=()
while IFS= read -r -d '' binary; do
    while read -r dll; do
        case "$dll" in
        Qt6*.dll | lib*.dll)
            [ -f "$stage/$dll" ] || missing+=("$dll (imported by ${binary#"$stage"/})")
            ;;
        esac
    done < <("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p')
done < <(find "$stage" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
if [ ${#missing[@]} -gt 0 ]; then
    printf 'Missing from the program folder: %s\n' "${missing[@]}" >&2
    exit 1
fi

# The portable copy: the program folder in a folder of its own.
portable=tinqua-$version-windows-x64
mkdir -p "$package/$portable"
cp -r "$stage"/. "$package/$portable/"
sed 's/\r*$/\r/' dist/windows/portable.txt >"$package/$portable/portable.txt"
(cd "$package" && zip -q -r -X "$portable.zip" "$portable")
rm -rf "${package:?}/$portable"

# The installer: its file lists are made from the same folder.
files=$build/installer-files.nsh
{
    echo '!macro InstallFiles'
    (cd "$stage" && find . -type d | sort) | while read -r dir; do
        dir=${dir#./}
        dir=${dir#.}
        echo "    SetOutPath \"\$INSTDIR${dir:+\\${dir//\//\\}}\""
        (cd "$stage" && find "./$dir" -maxdepth 1 -type f | sort) | while read -r file; do
            echo "    File \"$(realpath "$stage/$file")\""
        done
    done
    echo '!macroend'
    echo '!macro UninstallFiles'
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        file=${file#./}
        echo "    Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
        dir=${dir#./}
        echo "    RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
    echo '!macroend'
} >"$files"
makensis -V2 -DVERSION="$version" -DFILES="$(realpath "$files")" \
    -DLICENCE_PAGE="$(realpath "$licence_page")" \
    -DOUTFILE="$(realpath "$package")/tinqua-$version-setup.exe" dist/windows/tinqua.nsi

ls -l "$package"
