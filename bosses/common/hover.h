#pragma once

#include "combat/boss.h"

// With a `y_factor` of 0 a hover is a swing from side to side; otherwise it is an ellipse that much lower than wide.

inline void place_on_hover(o_boss_parent& unit, double y_factor = 0) {
    const Vec offset = along(unit.circular_dir, unit.circular_length);
    unit.move_to(unit.orig + Vec{offset.x, offset.y * y_factor});
}

inline void advance_hover(o_boss_parent& unit, double y_factor = 0) {
    unit.circular_dir += unit.circular_dir_speed * time_delta();
    // Mirrored rather than wrapped, so each round takes a moment longer.
    if (at_least(unit.circular_dir, 360)) unit.circular_dir = 360 - unit.circular_dir;
    place_on_hover(unit, y_factor);
}
