#pragma once

#include "core/battle_state.h"

// Whether the boss still has that part of its full health.
inline bool health_at_least(double fraction) {
    return at_least(battle.boss_hp, fraction * battle.boss_hp_max);
}
