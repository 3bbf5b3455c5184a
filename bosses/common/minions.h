#pragma once

#include "bosses/common/summon.h"

// Where a maker keeps the bullets of each kind of minion.
struct MinionPools {
    Pool stars = 0;  // o_devil_projectile1
    Pool forks = 0;  // o_devil_projectile2
    Pool bolts = 0;  // o_devil_projectile3
};

enum MinionSide { minion_left = -1, minion_right = 1 };

// A minion of a random kind, which flies to its post below a maker at that height.
Summon& call_minion(MinionSide side, double maker_y, const MinionPools& pools);

// Removes a minion that still lives, at no cost to the boss.
void dismiss_minion(Ref<Summon> minion);
