#pragma once

#include "bosses/common/summon.h"
#include "combat/shield.h"

enum : Pool { ufocat_pool_paw = 1, ufocat_pool_fishbone, ufocat_pool_tin };

// No attack draws on the tins.
void create_ufocat_pools();

// A piece of the inner ring.
class o_ufocat_shield1 : public o_shield {
    void create() override;
};

// A piece of the outer ring, which turns the other way.
class o_ufocat_shield2 : public o_shield {
    void create() override;
};

// A piece of a still tighter ring, which no phase raises.
class o_ufocat_shield3 : public o_shield {
    void create() override;
};

enum : int {
    ufocat_turret_state_sweep = 20,
    ufocat_turret_state_sweep_back = 21,
};

// A mouse that sweeps a stream of paws to and fro. No attack calls it up.
class o_ufocat_summoned1 : public Summon {
    void create() override;
    void step() override;

    void fall_apart();
};
