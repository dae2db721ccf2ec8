#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Runs a Windows test program of the build under Wine (the emulator CMake
# gives the tests of a Windows build):
#   run-on-wine.sh <folders of its DLLs, joined by ':'> program.exe [arguments]
# The caller provides the X display and the Wine prefix (WINEPREFIX, made by
# `wine64 wineboot --init`). Qt Test writes its log to the debugger unless
# told to use stderr; Wine passes variables named QT_* on only as WINEQT_*.
set -euo pipefail
: "${WINEPREFIX:?run-on-wine.sh needs WINEPREFIX}"
winepath=
IFS=: read -r -a folders <<<"$1"
shift
for folder in "${folders[@]}"; do
    winepath+="${winepath:+;}Z:$folder"
done
export WINEPATH=$winepath
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml=;winemenubuilder.exe=d"}
export WINEQT_FORCE_STDERR_LOGGING=1
exec "${TINQUA_WINE:-/usr/lib/wine/wine64}" "$@"
