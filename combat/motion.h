#pragma once

#include "core/clock.h"

// How far something goes this frame whose speed grows by `acceleration` before each whole frame's move.
inline double travel(double speed, double acceleration) {
    const double t = time_delta();
    return speed * t + t * (acceleration + acceleration * t) / 2;
}

// One frame of a fall that gets no faster than `cap`.
inline void fall(double& y, double& speed, double gravity, double cap) {
    y += travel(speed, gravity);
    speed = std::clamp(speed + gravity * time_delta(), -100.0, cap);
}

// Turns a picture a quarter at the end of each period.
inline void spin_in_quarters(double& facing, double& spin_count, double period) {
    spin_count += time_delta();
    if (below(spin_count, period)) return;
    facing += 90;
    if (facing >= 360) facing -= 360;
    spin_count -= period;
}
