#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Builds the fuzz targets in their own build folder and runs each for a
# bounded time from its committed seed corpus. Fails on any finding (crash,
# leak, sanitizer report, time-out); the input that found it is kept in
# build-fuzz/findings/.
#
#   scripts/run-fuzz.sh [seconds per target]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cxx=$(command -v clang++-14 || command -v clang++)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
    -DTINQUA_FUZZ=ON -DTINQUA_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target tinqua_fuzz

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/findings"
failed=0
for corpus in tests/fuzz/corpus/*/; do
    name=$(basename "$corpus")
    # new inputs go to a scratch folder, never into the committed seeds
    scratch="$build/corpus/$name"
    mkdir -p "$scratch"
    log="$build/fuzz_$name.log"
    if "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
        "$scratch" "$corpus" >"$log" 2>&1; then
        runs=$(grep -o 'Done [0-9]* runs' "$log" | tail -1 || true)
        echo "fuzz_$name: ${runs:-done}, no finding"
    else
        echo "fuzz_$name: FINDING (see $log and $build/findings/)"
        tail -40 "$log"
        failed=1
    fi
done
exit "$failed"
