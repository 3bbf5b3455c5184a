/*
 * Drives the beamer's laser, one object that is switched on for each shot and otherwise follows
 * its boss unseen. The step widens the beam while it is active, and the draw narrows it again once
 * it has gone out. Both phases share laser_width, each with a timer of its own.
 */
#include "bosses/beamer/laser.h"

#include <algorithm>

#include "art/bosses/beamer.h"
#include "core/palette_list.h"
#include "engine/draw.h"

void o_beamer_damagearea1::create() {
    sprite = s_beamer_damagearea1;
    angle = 270;
}

void o_beamer_damagearea1::start(double frames) {
    active = true;
    laser_count = 0;
    laser_duration = frames;
    laser_enlarge_time = 0;
}

void o_beamer_damagearea1::step() {
    if (!parent) return destroy();
    if (!active) {
        move_to(parent->position());
        // No hit time may be left over from the last shot.
        hittable_time = 0;
        return;
    }

    // When the shot ends here, the closing animation in draw is wound back to its start.
    if (!shine(parent->position(), 5)) laser_shrink_time = 0;
    laser_width = ease_inout_cubic(laser_enlarge_time, 0, laser_width_max, laser_enlarge_duration);
    laser_enlarge_time = std::min(laser_enlarge_time + time_delta(), laser_enlarge_duration);
}

void o_beamer_damagearea1::draw() {
    constexpr double rims = 6;

    if (!active) {
        if (at_least(laser_shrink_time, laser_shrink_duration)) return;
        laser_width = ease_in_cubic(laser_shrink_time, laser_width_max, -laser_width_max, laser_shrink_duration);
        laser_shrink_time += time_delta();
    }
    // A hot core in scnd inside dark rims: dark alone vanishes on the ground in several palettes.
    draw_line(position(), end_point(), laser_width, key_color_dark);
    // Takes 6 off a wide beam but never more than half: a width of 20 leaves 14, a width of 8
    // leaves 4.
    draw_line(position(), end_point(), std::max(laser_width - rims, laser_width / 2), key_color_scnd);
}
