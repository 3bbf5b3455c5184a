#pragma once

#include "combat/projectile.h"
#include "core/clock.h"

// A bullet that sways from side to side about a centre that flies straight. Whoever fires it places the centre.
class WeavingBullet : public o_projectile {
public:
    void create() override {
        o_projectile::create();
        center = {};
        degree_angle = 0;
        degree_angle_incr_dir = 1;
    }

    Vec center;
    double degree_angle_incr_dir = 1;  // 1: to the right first; -1: to the left

protected:
    // The whole of `step`. A sway there and back is 360 degrees.
    void weave(double degrees_a_frame) {
        center = center + unit_vector * move_speed * time_delta();
        degree_angle += degrees_a_frame * time_delta() * degree_angle_incr_dir;
        if (at_least(degree_angle, 360)) degree_angle = 360 - degree_angle;
        move_to(center + Vec{12 * sin_deg(degree_angle), 0});
        facing = 45 * cos_deg(degree_angle);
    }

private:
    double degree_angle = 0;
};
