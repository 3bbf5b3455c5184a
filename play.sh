#!/usr/bin/env bash
# Builds the game and starts it, passing on the arguments.
set -euo pipefail
root=$(dirname "$0")

(
    cd "$root"
    tools/install_packages.sh
    [[ -f build/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target catchfire
)
exec "$root/build/catchfire" "$@"
