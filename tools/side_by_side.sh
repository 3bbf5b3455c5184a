#!/usr/bin/env bash
# side_by_side.sh LEVEL FRAME OUTPUT.png PALETTE...: the same moment of a bot's fight (seed 1) in each palette, in one
# row, left to right. Palettes are given by name ("rust", "gb-vivid"); "own" is the level's own. VISION=deuteranopia
# or protanopia shows the row as a player with that deficiency sees it. CROP="LEFT TOP WIDTH HEIGHT" keeps that part of
# each window picture, and SHRINK=3 keeps one pixel of three (one a game pixel at the usual scale). PLAYTEST and
# SHOT_STRIP name other builds.
set -euo pipefail
cd "$(dirname "$0")/.."

level=$1 frame=$2 output=$3
shift 3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

palette_index() {
    [[ $1 == own ]] && { echo 0; return; }
    # The palettes' rows in core/palette_list.h are in index order, each holding its name in quotes.
    local index
    index=$(grep 'rgb(' core/palette_list.h | grep -oE '"[^"]+"' | grep -nxF "\"$1\"" | cut -d: -f1)
    [[ -n $index ]] || { echo "no palette \"$1\"" >&2; exit 1; }
    echo $((index - 1))
}

pictures=()
for name in "$@"; do
    index=$(palette_index "$name")
    "${PLAYTEST:-build/playtest}" --level "$level" --seed 1 --top-up --palette "$index" --frames "$frame" \
        --every "$frame" --shots "$folder/$index" >/dev/null
    pictures+=("$folder/$index/$(printf '%06d' "$frame").png")
done
# shellcheck disable=SC2086 # CROP is four numbers
"${SHOT_STRIP:-build/shot_strip}" --vision "${VISION:-normal}" ${CROP:+--crop $CROP} --shrink "${SHRINK:-1}" -o "$output" "${pictures[@]}"
