#!/usr/bin/env bash
# level_figures.sh LEVEL: how the bot fares on one level with each character over ten seeds, with topped-up health and
# up to 72,000 frames a fight. One line a character: fights won, the median and the longest fight in seconds, the median
# chain, and the seeds that were not won. PLAYTEST names another build of the player; SEEDS, FRAMES and JOBS override
# the defaults.
set -euo pipefail
cd "$(dirname "$0")/.."

level=${1:?which level}
# A level whose row fixes the character has only the first one.
characters=$("${PLAYTEST:-build/playtest}" --list-fights | awk -v level="$level" '$1 == level { print $2 }')

fight() {
    local level=$1 character=$2 seed=$3
    local report
    report=$("${PLAYTEST:-build/playtest}" --level "$level" --character "$character" --seed "$seed" --top-up \
        --frames "${FRAMES:-72000}" 2>&1 | tail -n 1)
    printf '%s %s %s %s %s\n' "$character" "$seed" \
        "$(sed -nE 's/.*"outcome":"([a-z]+)".*/\1/p' <<<"$report")" \
        "$(sed -nE 's/.*"fight_seconds":([0-9.]+).*/\1/p' <<<"$report")" \
        "$(sed -nE 's/.*"max_chain":([0-9]+).*/\1/p' <<<"$report")"
}
export -f fight
export PLAYTEST FRAMES

for character in $characters; do
    for seed in ${SEEDS:-$(seq 10)}; do echo "$level $character $seed"; done
done | xargs -L 1 -P "${JOBS:-4}" bash -c 'fight "$@"' fight | sort -k1,1n -k2,2n | awk '
    function median(list, n,    i, j, held) {
        for (i = 2; i <= n; ++i) {
            held = list[i]
            for (j = i - 1; j >= 1 && list[j] > held; --j) list[j + 1] = list[j]
            list[j + 1] = held
        }
        return (list[int((n + 1) / 2)] + list[int(n / 2) + 1]) / 2
    }
    function report(    i, seconds, chains, longest) {
        for (i = 1; i <= n; ++i) {
            seconds[i] = time[i]
            chains[i] = chain[i]
            if (time[i] > longest) longest = time[i]
        }
        printf "%9s %4s/%-3s %7.0f %7.0f %6s  %s\n", who, won, n, median(seconds, n), longest, median(chains, n), lost
    }
    BEGIN { printf "%9s %8s %7s %7s %6s  %s\n", "character", "won", "median", "longest", "chain", "not won" }
    $1 != who && n { report(); n = 0; won = 0; lost = "" }
    {
        who = $1
        time[++n] = $4
        chain[n] = $5
        if ($3 == "won") ++won; else lost = lost " " $2 ":" $3
    }
    END { if (n) report() }'
