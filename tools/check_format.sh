#!/usr/bin/env bash
# check_format.sh: fails, naming the lines, where a source file differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."

find . \( -path './build*' -o -path './.*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
