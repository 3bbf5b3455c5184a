#pragma once

#include "combat/cluster.h"
#include "combat/state.h"

enum : Pool { puffer_pool_aiming = 1, puffer_pool_thorns, puffer_pool_crossing, puffer_pool_riders };

void create_puffer_pools();

// A spine that flies out, stops, turns to the player, and then speeds up the way it points.
class o_puffer_projectile1 : public o_projectile {
public:
    void create() override;
    void step() override;

private:
    StateRecord flight;
    double angle = 0;
};

// A spine that waits a moment, then speeds along a set path.
class o_puffer_projectile3 : public o_projectile {
public:
    void create() override;
    void step() override;

    void send_through(Vec point);

private:
    StateRecord flight;
    Vec change;  // the whole path
};

// An arrowhead of nine thorns.
class o_puffer_projectile_cluster1 : public o_projectile_cluster {
public:
    void create() override;
    void create_heart() override;
};
