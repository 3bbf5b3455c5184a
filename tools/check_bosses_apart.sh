#!/usr/bin/env bash
# check_bosses_apart.sh [BOSS...]: lists what outside a boss's own files names something of it: its folder's headers,
# its sheet's header or sprites, and the names that its headers declare (below). A boss's own files are its folder,
# its sheet and SVG, its tests (tests/bosses/NAME*_test.cpp) and the registry, whose row it has. Empty
# output means that each boss can go by deleting those and replacing its row; what it finds makes the check fail.
set -euo pipefail
cd "$(dirname "$0")/.."

# The names that BOSS's headers declare at file scope: classes and structs (not those only declared ahead), enums,
# aliases, constants, free functions, and the members of named enums and of nameless ones when they begin with the
# boss's name (its states and pools; others, such as `pool_rows`, are as often a file's own). Members of a class are
# reached through its name.
declared_names() {
    local boss=$1
    shift
    awk -v own="^(${boss}|${boss%s})_" '
        function member(item) {
            if (match(item, /[A-Za-z_][A-Za-z0-9_]*/)) {
                item = substr(item, RSTART, RLENGTH)
                if (named || item ~ own) print item
            }
        }
        in_enum {
            if ($0 ~ /^};/) { in_enum = 0; next }
            if ($0 ~ /^    [A-Za-z_]/) member($0)
            next
        }
        /^enum/ {
            line = $0
            named = 0
            if (match(line, /^enum (class |struct )?[A-Za-z_][A-Za-z0-9_]*/) && line !~ /^enum (class |struct )?:/) {
                name = substr(line, 1, RLENGTH); sub(/.* /, "", name); print name; named = 1
            }
            if (line ~ /\{.*\}/) {
                sub(/^[^{]*\{/, "", line); sub(/\}.*/, "", line)
                n = split(line, items, ",")
                for (i = 1; i <= n; i++) member(items[i])
            } else if (line ~ /\{/) in_enum = 1
            next
        }
        /^(class|struct) [A-Za-z_][A-Za-z0-9_]*;/ { next }
        /^(class|struct) [A-Za-z_]/ { name = $2; sub(/[^A-Za-z0-9_].*/, "", name); print name; next }
        /^using [A-Za-z_][A-Za-z0-9_]* =/ { print $2; next }
        /^(inline |static |extern )*(constexpr|const) / {
            line = $0; sub(/[({=[;].*/, "", line); sub(/ +$/, "", line); sub(/.*[^A-Za-z0-9_]/, "", line); print line; next
        }
        /^[A-Za-z][A-Za-z0-9_:<>&*, ]* \**&?[a-z][a-z0-9_]*\(.*\);$/ {
            line = $0; sub(/\(.*/, "", line); sub(/.*[^A-Za-z0-9_]/, "", line); print line
        }
    ' "$@" | sort -u
}

found=0
for boss in ${@:-$(ls bosses | grep -v '^common$')}; do
    names=$(declared_names "$boss" bosses/"$boss"/*.h)
    sprites=$(sed -nE 's/^sprite (s_[a-z0-9_]+).*/\1/p' "assets/art/bosses/$boss.sheet" 2>/dev/null || true)
    pattern=$(printf '%s\n' $names $sprites | paste -sd'|')
    outside=(-- . ":!bosses/$boss/" ":!assets/art/bosses/$boss.*" ":!tests/bosses/${boss}*_test.cpp" ':!app/boss_registry.cpp'
        ':!docs/' ':!*.md' ':!*.score' ':!*.sheet' ':!*.svg')
    # A path ends in a slash or a dot, after which no word can end, so the paths are not looked for as words.
    if { git grep -n -F -e "bosses/$boss/" -e "art/bosses/$boss.h" "${outside[@]}" || true
        [[ -z $pattern ]] || git grep -n -w -E "$pattern" "${outside[@]}" || true; } | sort -u | sed "s/^/$boss: /" | grep .; then
        found=1
    fi
done
exit $found
