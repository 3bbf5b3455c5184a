#pragma once

#include "combat/projectile.h"

// A blast, slam or flash. It can hit in its first steps; after that it is only a picture.
class o_damagearea : public Instance {
public:
    void begin_step() override;
    void meetings() override;

    double damage = 1;
    double time = 4;  // frames to live, unless it lives for its animation
    bool destroy_when_animationend = false;
    double imgspeed = 1;
    bool damageable_to_enemy = false;
    int hittable_time = 2;                               // whole steps
    FriendlyType friendly_type = friendly_type_hostile;  // a friend heals the player and gives gems
    bool hitted_player = false;                          // in this step

private:
    void meet_player();
};

// An area that lives for its animation and leaves the double ring of smoke.
class Blast : public o_damagearea {
public:
    void create() override;
    void on_destroy() override;
};

// What a missile leaves where it strikes.
class o_missile_damagearea : public Blast {
public:
    void create() override;
};

class o_earth_damagearea : public o_missile_damagearea {
public:
    void create() override;
};

// Makes the area, if any, that a shot carried to its target.
void create_obj_when_returned(Kind<o_damagearea> area, Vec at);
