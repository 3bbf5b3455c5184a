#pragma once

#include "combat/projectile.h"

enum : Pool {
    wattson_pool_spare,
    wattson_pool_heads,
    wattson_pool_tails,
    wattson_pool_bodies,
    wattson_pool_thunder,
    wattson_pool_streams,
};

void create_wattson_pools();

// The body of a current, which is there only for half of each flicker.
class o_wattson_projectile4 : public o_projectile {
    void create() override;
    void step() override;
    // Unseen, it passes through the floor.
    void outside_room() override { projectile_destroy(); }
};

enum ThunderBulletState { thunder_bullet_state_hold, thunder_bullet_state_fly };

// A piece of a bolt, which hangs in the air until the boss lets go.
class o_wattson_projectile5 : public o_projectile {
public:
    void create() override;
    void step() override;

    ThunderBulletState state = thunder_bullet_state_hold;
};
