#pragma once

#include "combat/projectile.h"

class o_projectile_cluster_child;

// The invisible carrier of a formation of bullets that travels and turns as one.
class o_projectile_cluster : public Fired {
public:
    void create() override;
    void step() override;
    void outside_room() override { destroy(); }

    void turn_to(double direction) override { angle = direction; }

    int children_num = 0;
    double angle = 0;       // the formation's turn
    double spin_speed = 0;  // degrees a frame

protected:
    // Adds a rider at an offset from the carrier.
    o_projectile_cluster_child& create_projectile_cluster_child(Vec offset, Pool pool);
};

// A bullet that keeps its place around a carrier, and turns friend if the carrier is one.
class o_projectile_cluster_child : public o_projectile {
public:
    void create() override;
    void begin_step() override;
    void draw() override;
    void on_destroy() override;

    Ref<o_projectile_cluster> parent;
    double len = 0;
    double orig_dir = 0;

protected:
    void meet_wall(o_wall& wall) override;

    bool placed = false;
};
