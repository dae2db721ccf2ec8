#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and starts Tinqua. Without a display it
# runs on a virtual one, saves a screenshot of the main window, closes the
# program with its Close button and prints where the screenshot is.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh
tinqua_install_missing

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tinqua

if [ -n "${DISPLAY:-}" ]; then
    exec build/tinqua "$@"
fi

mkdir -p screenshots
shot="$PWD/screenshots/tinqua-main.png"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
tests/support/run-on-xvfb.sh --tray -- scripts/screenshot-session.sh "$shot" build/tinqua "$@"
echo "Screenshot of the main window: $shot"
