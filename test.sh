#!/usr/bin/env bash
# test.sh [--sanitize] [CTEST ARGUMENTS]: checks the formatting, builds everything and runs the tests. They need no
# display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

tools/install_packages.sh
tools/check_format.sh
cmake --preset "$preset" ${CATCHFIRE_WERROR:+"-DCATCHFIRE_WERROR=$CATCHFIRE_WERROR"}
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(getconf _NPROCESSORS_ONLN)}" --no-tests=error "$@"
