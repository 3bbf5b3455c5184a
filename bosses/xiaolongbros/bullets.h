#pragma once

#include "bosses/common/bounce.h"
#include "combat/cluster.h"

enum : Pool {
    xiaolongbros_pool_soup = 1,
    xiaolongbros_pool_dumplings,
    xiaolongbros_pool_bombs,
    xiaolongbros_pool_fragments,
    xiaolongbros_pool_riders,
    xiaolongbros_pool_rain,
};

void create_xiaolongbros_pools();

// The bomb: swerves as it falls, lets shots through, and bursts upward.
class o_xiaolongbros_projectile3 : public o_projectile {
public:
    void create() override;
    void step() override;

    double change_x = 0;  // the swerve

private:
    void burst();

    double age = 0;
};

// A spinning ring of five that zig-zags down the field.
class o_xiaolongbros_projectile_cluster1 : public o_projectile_cluster {
public:
    void create() override;
    void step() override;
};
