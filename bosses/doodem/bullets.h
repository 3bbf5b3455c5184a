#pragma once

#include "combat/patterns.h"

enum : Pool { doodem_pool_beads = 1, doodem_pool_flints, doodem_pool_claws };

void create_doodem_pools();

// A ring pattern whose units may come as friends, in the look that goes with its pool.
void fire_with_friends(Vec centre, const RingPattern& pattern, BulletHellData& data);
