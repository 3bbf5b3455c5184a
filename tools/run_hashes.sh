#!/usr/bin/env bash
# run_hashes.sh [LEVEL...]: the run hash of each level on fixed seeds, for the bot and the random pilot, one line a
# fight. Two builds that behave alike print the same lines, so `diff` of two outputs shows what a change moved.
# PLAYTEST names another build of the player; SEEDS and FRAMES override the defaults.
set -euo pipefail
cd "$(dirname "$0")/.."

hash_of() {
    local level=$1 pilot=$2 seed=$3
    local report
    report=$("${PLAYTEST:-build/playtest}" --level "$level" --pilot "$pilot" --seed "$seed" --top-up --frames "${FRAMES:-20000}" | tail -n 1)
    printf '%2s %-6s %2s %s %s\n' "$level" "$pilot" "$seed" \
        "$(sed -E 's/.*"hash":"([0-9a-f]+)".*/\1/' <<<"$report")" "$(sed -E 's/.*"outcome":"([a-z_]+)".*/\1/' <<<"$report")"
}
export -f hash_of
export PLAYTEST FRAMES

for level in ${@:-$(seq 30)}; do
    for pilot in bot random; do
        for seed in ${SEEDS:-1 2}; do echo "$level $pilot $seed"; done
    done
done | xargs -L 1 -P "${JOBS:-$(getconf _NPROCESSORS_ONLN)}" bash -c 'hash_of "$@"' hash_of | sort -k1,1n -k2,2 -k3,3n
