#pragma once

#include "combat/projectile.h"

enum : Pool {
    blockman_pool_coin,
    blockman_pool_spike,
    blockman_pool_urn,
    blockman_pool_ball,
    blockman_pool_ankh,
    blockman_pool_dart,
};

// No wave draws on the spikes or the urns.
void create_blockman_pools();

// The ankh, which gathers speed. Catching three in one fight is an achievement.
class o_blockman_projectile4 : public o_projectile {
public:
    void create() override;
    void step() override;
    void on_captured(o_projectile& shot) override;

private:
    double speedup_rate = 0;
};
