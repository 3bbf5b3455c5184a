#!/usr/bin/env bash
# check_bosses_apart.sh [BOSS...]: lists what outside a boss's own files names something of it: its folder's headers,
# its sheet's header or sprites, and the classes, states (NAME_...) and functions that its headers declare. A boss's own files are
# its folder, its sheet and SVG, its tests (tests/bosses/NAME*_test.cpp) and the registry, whose row it has. Empty
# output means that each boss can go by deleting those and replacing its row; what it finds makes the check fail.
set -euo pipefail
cd "$(dirname "$0")/.."

found=0
for boss in ${@:-$(ls bosses | grep -v '^common$')}; do
    names=$(cat bosses/"$boss"/*.h |
        sed -nE "s/^(class|struct) ([A-Za-z_][A-Za-z0-9_]*)[ :{].*/\\2/p; s/^    (${boss}_[a-z0-9_]*) = .*,\$/\\1/p;
                 s/^[A-Za-z][A-Za-z0-9_:<>&* ]* \\**&?([a-z][a-z0-9_]*)\\(.*\\);\$/\\1/p" | sort -u)
    sprites=$(sed -nE 's/^sprite (s_[a-z0-9_]+).*/\1/p' "assets/art/bosses/$boss.sheet" 2>/dev/null || true)
    pattern=$(printf '%s\n' "bosses/$boss/" "art/bosses/$boss\\.h" $names $sprites | paste -sd'|')
    if git grep -n -w -E "$pattern" -- . ":!bosses/$boss/" ":!assets/art/bosses/$boss.*" ":!tests/bosses/${boss}*_test.cpp" \
        ':!app/boss_registry.cpp' ':!docs/' ':!*.md' ':!*.score' ':!*.sheet' ':!*.svg' | sed "s/^/$boss: /"; then
        found=1
    fi
done
exit $found
