#pragma once

#include "combat/projectile.h"
#include "core/clock.h"
#include "core/easing.h"

// A bullet that is thrown up and aside, and then falls. How it falls is up to each kind.
class Droplet : public o_projectile {
public:
    void create() override {
        o_projectile::create();
        trail = {15};
        move_x_count = move_x_change = fy = 0;
    }

    // `reach` is how far it goes if thrown level, and `lift` its speed if thrown straight up.
    void toss(double direction, double reach, double lift) {
        move_x_change = reach * cos_deg(direction);
        fy = -lift * sin_deg(direction);
    }

protected:
    // For `step`: the sideways part of the throw, which soon dies away.
    void drift() {
        constexpr double frames = 30;
        x = ease_out_quint(move_x_count, orig.x, move_x_change, frames);
        move_x_count = std::min(move_x_count + time_delta(), frames);
    }

    double fy = 0;  // pixels a frame, downward

private:
    double move_x_count = 0;
    double move_x_change = 0;
};
