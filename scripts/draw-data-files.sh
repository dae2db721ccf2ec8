#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Writes the committed files that the build only copies: the program icon
# (dist/icons/, drawn by make_icons from dist/ProgramIcon.cpp, and the Windows
# .exe's dist/windows/tinqua.ico made of six of its sizes) and colors.dat
# (data/, encoded by encode_colors from data/named_colors.txt). Run it after
# changing the drawing or the list, and commit what it writes; the tests
# tst_ProgramIcon and tst_NamedColors fail until then.
#   usage: scripts/draw-data-files.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DTINQUA_DATA_TOOLS=ON >/dev/null
cmake --build "$build" --target make_icons encode_colors
QT_QPA_PLATFORM=offscreen "$build/dist/make_icons" dist/icons 8 9 10 11 12 16 22 24 32 48 64 128 256
convert dist/icons/tinqua-{16,24,32,48,64,256}.png dist/windows/tinqua.ico
"$build/data/encode_colors" data/named_colors.txt data/colors.dat
