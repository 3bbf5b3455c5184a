#pragma once

#include "bosses/common/summon.h"
#include "combat/cluster.h"
#include "combat/damage_area.h"

enum : int {
    marshmallow_state_wait = summon_state_ready,
    marshmallow_state_ring = 20,
    marshmallow_state_cluster = 30,
    marshmallow_state_double_ring = 40,
    marshmallow_state_twin_pairs = 50,
};

// Bounces about the field, and fires while it is in the upper part.
class o_marshmallow : public Summon {
public:
    void create() override;
    void step() override;

    Vec unit_vector;
    Pool rider_pool = 0;  // of `o_beamer_projectile3`, for its clusters

private:
    void move();
    void bounce(double& coordinate, double& heading, double low, double high);
    void choose_pattern();
    void fire_pattern();
    void fire_cluster();
    void melt();

    double shot_rotation = 0;
};

// A marshmallow somewhere in the middle of the field, setting off diagonally.
o_marshmallow& summon_marshmallow(const Instance& maker, Pool bullet_pool, Pool rider_pool);

// The sugar lump of its rings and pairs.
class o_beamer_projectile1 : public o_projectile {
public:
    void create() override;
};

// The biscuit that rides its cluster.
class o_beamer_projectile3 : public o_projectile_cluster_child {
public:
    void create() override;
};

// An unseen hit zone twice a marshmallow's size. No attack makes one.
class o_marshmallow_damagearea : public o_damagearea {
public:
    void create() override;
};
