#!/usr/bin/env bash
# window_fit.sh [WIDTHxHEIGHT...]: starts the game from a new save on a virtual screen of each size (1366x768,
# 1280x720, 1024x768 and 800x600 by default) with a window manager, and goes through the options: full screen on and
# off, and each window shape. Prints where the window's frame lies at each step, and keeps a picture of the screen at
# each in window_fit/. Fails if a frame runs off a screen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target catchfire >/dev/null

out=window_fit
mkdir -p "$out"
sizes=("$@")
((${#sizes[@]} > 0)) || sizes=(1366x768 1280x720 1024x768 800x600)
failed=0
for size in "${sizes[@]}"; do
    save=$(mktemp -d)
    # Xvfb picks a free display and writes its number.
    Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp 2>/dev/null >"$save/display" &
    xvfb=$!
    for ((tries = 0; tries < 100; ++tries)); do
        [[ -s $save/display ]] && break
        sleep 0.1
    done
    [[ -s $save/display ]] || { echo "window_fit: Xvfb did not start" >&2; exit 1; }
    display=:$(head -n 1 "$save/display")
    DISPLAY=$display openbox >/dev/null 2>&1 &
    manager=$!
    sleep 1
    DISPLAY=$display build/catchfire --save-dir "$save" >"$save/log" 2>&1 &
    game=$!
    sleep 5

    echo "$size:"
    python3 tools/window_fit/tour.py "$display" "$out/$size" || failed=1
    kill "$game" "$manager" "$xvfb"
    wait "$game" "$manager" "$xvfb" 2>/dev/null || true
    rm -rf "$save"
done
exit "$failed"
