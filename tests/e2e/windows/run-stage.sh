#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# The Windows stage of test.sh, on the X display it is given (run it through
# tests/support/run-on-xvfb.sh --wm): a Wine prefix of its own, the Windows
# build's unit and gui tests under Wine, the portable zip end to end from a
# folder named with letters beyond ASCII, and the installer, the installed
# program and the uninstaller.
#   run-stage.sh <Windows build folder> <package folder>
# Wine's menu and file-type integration is off and the stage has a home and
# XDG folders of its own: the user's desktop menus and file types must come
# out of it unchanged, which the stage checks at its end.
set -euo pipefail
build=$(realpath "$1")
package=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

# What Wine's desktop integration would write to, in the user's own home.
user_home=$HOME
user_folders() {
    local folder
    for folder in "$user_home/.local/share/applications" "$user_home/.local/share/mime" \
        "$user_home/.local/share/icons" "$user_home/.local/share/desktop-directories" \
        "$user_home/.config/menus"; do
        if [ -d "$folder" ]; then find "$folder" -printf '%p %s %T@\n'; fi
    done | sort
}
user_folders_before=$(user_folders)

stage_home=$(mktemp -d)
export HOME=$stage_home XDG_DATA_HOME=$stage_home/.local/share
export XDG_CONFIG_HOME=$stage_home/.config XDG_CACHE_HOME=$stage_home/.cache
export WINEPREFIX=$stage_home/wine
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export TINQUA_WINE="${TINQUA_WINE:-/usr/lib/wine/wine64}"
cleanup() {
    "${TINQUA_WINE%64}server" -k 2>/dev/null || true
    rm -rf "$stage_home"
}
trap cleanup EXIT

echo "-- Wine prefix"
"$TINQUA_WINE" wineboot --init >/dev/null 2>&1
"${TINQUA_WINE%64}server" -w

echo "-- Unit tests under Wine"
ctest --test-dir "$build" --output-on-failure -L '^unit$' -j"$(nproc)"
echo "-- Gui tests under Wine"
# One at a time: they share the display and its focus.
ctest --test-dir "$build" --output-on-failure -L '^gui$'

echo "-- The portable zip end to end, from a folder with any name"
portable="$stage_home/Jösé/Ünïcode tinqua"
mkdir -p "$portable"
unzip -q "$package"/tinqua-*-windows-x64.zip -d "$portable"
portable=$(echo "$portable"/tinqua-*-windows-x64)
for file in portable.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -f "$portable/$file" ] || { echo "run-stage: the zip has no $file" >&2; exit 1; }
done
"$here/end-to-end.sh" "$portable" "$portable/history.tqc"

echo "-- The installer, the installed program and the uninstaller"
"$here/installer.sh" "$package"/tinqua-*-setup.exe

echo "-- The user's menus and file types are as they were"
"${TINQUA_WINE%64}server" -w
user_folders_after=$(user_folders)
if [ "$user_folders_after" != "$user_folders_before" ]; then
    echo "run-stage: the stage changed the user's folders:" >&2
    diff <(echo "$user_folders_before") <(echo "$user_folders_after") >&2 || true
    exit 1
fi
echo "run-stage: passed"
