#pragma once

#include "bosses/common/dropped_bullet.h"
#include "combat/projectile.h"

// The arrow of the sweeps.
class o_hazel_projectile2 : public o_projectile {
public:
    void create() override;
};

// The bomb.
class o_hazel_projectile3 : public DroppedBullet {
public:
    void create() override;
    void step() override;

private:
    void tick();
    void burst();

    Countdown blow_count;
};

// The arrow of the rain.
class o_hazel_projectile4 : public o_projectile {
public:
    void create() override;
};
