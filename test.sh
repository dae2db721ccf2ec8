#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: once in the Release
# build that is also installed and packed as a .deb, once built with
# AddressSanitizer and UndefinedBehaviorSanitizer; last, cross-builds for
# Windows and tests that under Wine.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh
tinqua_install_missing

jobs=$(nproc)
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# ccache, when the machine has it, makes repeated runs cheap.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

run_tests() {
    ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

echo "== Formatting"
scripts/check-format.sh

# One Linux build runs the tests, the installation and the package: the build
# type users and distributions get.
echo "== Release build"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTINQUA_WERROR=ON \
    -DTINQUA_INSTALL_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build build-release -j"$jobs"
echo "== Tests, installation and Debian package"
run_tests build-release

echo "== Build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTINQUA_SANITIZE=ON -DTINQUA_BENCHMARKS=OFF -DTINQUA_WERROR=ON \
    "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
echo "== Tests under the sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_tests build-asan

echo "== Fuzz targets (clang, libFuzzer with the sanitizers, about a minute each)"
scripts/run-fuzz.sh 60

# ---- Windows: cross-built with MinGW-w64, tested under Wine -------------------
# Qt for Windows is built once per machine (scripts/build-qt-windows.sh caches
# it); the packages are built from the same build that runs the tests.
(
    unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
    started=$SECONDS
    echo "== Windows build (MinGW-w64) with its tests, portable zip and installer"
    TINQUA_WINDOWS_TARGETS=all scripts/package-windows.sh
    echo "== Windows tests under Wine"
    tests/support/run-on-xvfb.sh --wm -- tests/e2e/windows/run-stage.sh build-win build-win/package
    echo "== Windows stage took $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
)
