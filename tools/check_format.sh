#!/usr/bin/env bash
# check_format.sh [--fix]: fails, naming the lines, where a source file differs from what clang-format makes of it.
# With --fix it formats those files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run --Werror)
if [[ ${1-} == --fix ]]; then mode=(-i); fi

find . \( -path './build*' -o -path './.*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format "${mode[@]}"
