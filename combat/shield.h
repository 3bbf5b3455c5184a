#pragma once

#include "combat/unit.h"

// Guards its owner, orbiting it or keeping an offset from it, until its hit points are spent.
class o_shield : public Instance {
public:
    void create() override;
    void begin_step() override;
    void step() override;
    void draw() override;
    void on_destroy() override;

    double hp = 1;
    bool damageable = true;             // otherwise shots end on it without harm
    bool collidable_proj_child = true;  // captured bullets strike it too
    bool broken = false;                // stops nothing, and goes in its next step

    Ref<Unit> parent;
    Ref<Instance> follow_obj;
    bool follow = true;
    Vec orig;  // the orbit's centre

    bool roundable = true;  // orbits, rather than keeping `offset`
    double circular_length = 10;
    double circular_dir = 0;
    double spin_speed = 1;  // degrees a frame
    Vec offset;

    double imgspeed = 1;
    double hp_prev = 1;
    double damaged_flash = 0;
};

// A pickup's gift. The player's shields turn together, by the player's `shield_circular_dir`.
class o_player_shield1 : public o_shield {
public:
    void create() override;
    void step() override;

    double circular_dir_offset = 0;
};

// The planet's moon, which never breaks and turns bullets into gems.
class o_earth_shield : public o_shield {
public:
    void create() override;
    void step() override;
};
