#!/usr/bin/env bash
# tidy.sh [FILE...]: runs clang-tidy on the given sources, or on all of them. It needs a finished build, for the
# compile database and the generated headers.
set -euo pipefail
cd "$(dirname "$0")/.."

(($# > 0)) || mapfile -t all < <(git ls-files '*.cpp')
printf '%s\0' "${@:-${all[@]}}" |
    xargs -0 -n 1 -P "${JOBS:-$(getconf _NPROCESSORS_ONLN)}" clang-tidy -p build --quiet 2>&1 |
    sed -uE '/^[0-9]+ warnings? generated\.$/d'
