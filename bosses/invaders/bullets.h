#pragma once

#include "combat/projectile.h"

enum : Pool { invaders_pool_stardust = 1, invaders_pool_comets, invaders_pool_homing, invaders_pool_meteors };

void create_invaders_pools();

// Steers towards the player until it is close, and then flies straight.
class o_invaders_projectile3 : public o_projectile {
public:
    void create() override;
    void step() override;

    void head_along(double direction) {
        angle = direction;
        aim(direction);
    }

private:
    double angle = 0;
};
