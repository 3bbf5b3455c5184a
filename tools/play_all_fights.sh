#!/usr/bin/env bash
# play_all_fights.sh [FPS...]: every level with every character, by the bot and at random, for up to ten minutes each
# with topped-up health. Lists the faults, which make it fail, and the fights that the bot doesn't win.
# PLAYTEST names another build of the player, such as build-sanitize/playtest.
set -euo pipefail
cd "$(dirname "$0")/.."

play() {
    local level=$1 character=$2 pilot=$3 fps=$4 report
    local fight="level $level, character $character, $pilot, $fps"
    if ! report=$("${PLAYTEST:-build/playtest}" --level "$level" --character "$character" --pilot "$pilot" --fps "$fps" --top-up \
        --frames $((600 * ${fps/jitter/60})) 2>&1); then
        echo "$fight: $report"
        return 1
    fi
    [[ $pilot != bot || $report == *'"won"'* ]] || echo "$fight: not won"
}
export -f play
export PLAYTEST

fights=$("${PLAYTEST:-build/playtest}" --list-fights)
for fps in ${@:-15 30 60 144 jitter}; do
    while read -r level character; do
        for pilot in bot random; do echo "$level $character $pilot $fps"; done
    done <<<"$fights"
done | xargs -L 1 -P "${JOBS:-$(getconf _NPROCESSORS_ONLN)}" bash -c 'play "$@"' play
