#!/usr/bin/env bash
# measure_levels.sh [LEVEL...]: how the bot fares over ten seeds, beside each level's star thresholds.
# Chains and times are medians of fights with topped-up health; wins and hits are without.
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=10

# One line of JSON for each seed.
play() {
    for seed in $(seq $seeds); do build/playtest --seed "$seed" --character "${CHARACTER:-0}" "$@" | tail -n 1; done
}
median() {
    sed -E "s/.*\"$1\":([0-9.]+).*/\1/" | sort -n | awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'
}

format='%5s  %-14s %6s  %-9s %8s  %-11s %5s %5s\n'
printf "$format" level boss chain stars seconds stars wins hits
for level in ${@:-$(seq 30)}; do
    heading=$(build/playtest --level "$level" --frames 1)
    [[ $heading =~ ^([^:]*):[^0-9]*([0-9/]+)[^0-9]*([0-9/]+) ]]
    topped_up=$(play --level "$level" --top-up)
    mortal=$(play --level "$level")
    printf "$format" "$level" "${BASH_REMATCH[1]}" \
        "$(median max_chain <<<"$topped_up")" "${BASH_REMATCH[2]}" \
        "$(median fight_seconds <<<"$topped_up" | xargs printf %.0f)" "${BASH_REMATCH[3]}" \
        "$(grep -c '"won"' <<<"$mortal" || true)/$seeds" "$(median hits_taken <<<"$mortal")"
done
