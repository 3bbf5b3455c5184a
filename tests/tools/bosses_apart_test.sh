#!/usr/bin/env bash
# bosses_apart_test.sh: runs tools/check_bosses_apart.sh on a small tree of two bosses, once for each way in which a
# file of one can lean on the other, and passes if the check fails on every such lean and passes on a tree without.
set -uo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/tools/check_bosses_apart.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

cd "$tree" || exit 1
git init -q .
mkdir -p tools bosses/rain bosses/sun bosses/common assets/art/bosses
cp "$script" tools/
cat >bosses/rain/rain.h <<'EOF'
#pragma once

enum : int {
    rain_state_drizzle = 20,
    rain_state_storm = 30,
};

enum : Pool {
    rain_pool_drops = 1,
    rain_pool_big_drops,
};

enum : int { rain_cloud_new = 0, rain_cloud_spread = 10 };

enum Cloud { cloud_small, cloud_large };

constexpr int drops_in_a_row = 7;
inline constexpr double drop_speeds[]{1, 2};
using DropRow = int[drops_in_a_row];

void create_rain_pools();

class o_rain : public Boss {
public:
    void create() override;
};
EOF
printf 'sprite s_rain_idle\n' >assets/art/bosses/rain.sheet
printf '#include "bosses/common/boss.h"\n' >bosses/common/boss.h
printf '#include "bosses/sun/sun.h"\nvoid o_sun::create() {}\n' >bosses/sun/sun.cpp
printf 'class o_sun : public Boss {};\n' >bosses/sun/sun.h

failures=0
check() {
    local lean=$1 expected=$2
    printf '%s\n' "$lean" >bosses/sun/lean.cpp
    git add -A >/dev/null
    if tools/check_bosses_apart.sh >/dev/null; then found=no; else found=yes; fi
    if [[ $found != "$expected" ]]; then
        echo "wrong: with <$lean> the check found something: $found, expected: $expected"
        failures=1
    fi
}

check '// nothing of another boss' no
check 'o_rain* boss;' yes
check '#include "bosses/rain/rain.h"' yes
check '#include "art/bosses/rain.h"' yes
check 'Sprite s = s_rain_idle;' yes
check 'int state = rain_state_storm;' yes
check 'Pool pool = rain_pool_big_drops;' yes
check 'int state = rain_cloud_spread;' yes
check 'Cloud c = cloud_large;' yes
check 'int n = drops_in_a_row;' yes
check 'double v = drop_speeds[0];' yes
check 'DropRow row;' yes
check 'void f() { create_rain_pools(); }' yes
# A word that only contains a name is no use of it.
check 'int o_rainy = 0;' no
exit $failures
