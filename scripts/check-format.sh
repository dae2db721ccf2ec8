#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Fails, naming the files, when a C++ source of the repository is not formatted
# as its .clang-format says. Run by test.sh; fix with `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
    echo "clang-format is not installed" >&2
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.c')
else
    mapfile -d '' files < <(find src tests bench dist data \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0)
fi
"$formatter" --dry-run --Werror "${files[@]}"
