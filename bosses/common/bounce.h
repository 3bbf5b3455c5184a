#pragma once

#include "combat/projectile.h"

// Accelerations are in pixels a frame, each frame.
struct BounceRule {
    double ay = 0;
    double fall_cap = 3;
    double ax = 0;  // negative: it slows the bullet to a drift, and pulls it a little to the left whichever way it goes
    double side_cap = 4;
    double wall_step = 2;  // how far a wall pushes it back
};

// A thrown bullet that falls, and bounces off the side walls. It has no unit vector.
class BouncingBullet : public o_projectile {
public:
    void create() override;

    // Sets the velocity, and the side to which it goes; straight up counts as right.
    void throw_at(Vec speed);

    Vec velocity;
    int vector_sign_x = 1;

protected:
    // For `step`, after the parent's: flies, bounces, and leaves play just above the floor.
    void fly_to_floor(const BounceRule& rule);

    // Its first two parts.
    void fly(const BounceRule& rule);
    void bounce_off_wall(const BounceRule& rule);
};

// Where thrown bullets vanish.
constexpr double vanishing_y = 196;

// Whether `instance` would touch a wall `step` pixels further to the right.
bool wall_beside(const Instance& instance, double step);

// Turns a straight flyer back once it is within `band` of a side of the field, and says whether it did.
bool turn_at_side_bands(Fired& bullet, double band);

// A fall that gets ever faster, with a sideways speed that dies away by `drag` a frame and is reversed by walls.
void drift_and_fall(Instance& bullet, Vec& velocity, double drag, double gravity);
