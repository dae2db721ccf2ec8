#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# The Windows stage of test.sh, on the X display it is given (run it through
# tests/support/run-on-xvfb.sh --wm): a Wine prefix of its own, the Windows
# build's unit and gui tests under Wine, the real program end to end, and the
# installer and its uninstaller.
#   run-stage.sh <Windows build folder> <package folder>
set -euo pipefail
build=$(realpath "$1")
package=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export TINQUA_WINE="${TINQUA_WINE:-/usr/lib/wine/wine64}"
cleanup() {
    "${TINQUA_WINE%64}server" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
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

echo "-- The program end to end"
"$here/end-to-end.sh" "$build/stage"

echo "-- The installer and its uninstaller"
"$here/installer.sh" "$package"/tinqua-*-setup.exe
