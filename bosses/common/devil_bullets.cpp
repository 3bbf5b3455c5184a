/*
 * Gives five kinds of bullet their sprites, speeds and friend rolls, and steers those that don't
 * simply fly off. The aiming kinds follow the player until a timer runs out and then fix their
 * course. The rebounding kinds get their slant from launch, and each step holds them first to a
 * band of their own, if they have one, and then between the side margins.
 */
#include "bosses/common/devil_bullets.h"

#include "art/bosses/common.h"
#include "bosses/common/run_down.h"
#include "combat/player.h"
#include "core/rooms.h"

namespace {

constexpr double side_margin = 16;
constexpr double last_rebound_y = 150;
constexpr double zig_zag_range = 30;

}  // namespace

void o_devil_projectile1::create() {
    o_projectile::create();
    wear(s_devil_projectile1, s_devil_projectile1_friend);
    move_speed = 1.2;
    spin_every(9);
    trail = {15};
    roll_friend();
}

void o_devil_projectile2::create() {
    o_projectile::create();
    wear(s_devil_projectile2, s_devil_projectile2_friend);
    move_speed = 0.7;
    sarch_time = 5;
    roll_friend();
}

void o_devil_projectile2::step() {
    o_projectile::step();
    // Once the timer has run out the course is fixed, so the bullet no longer follows the player.
    if (at_most(sarch_time, 0)) return;

    facing = direction_to(position(), player().position());
    if (!run_down(sarch_time)) return;
    aim(facing);
    trail = {15};
}

void o_devil_projectile4::create() {
    o_devil_projectile2::create();
    orig_spr = s_devil_projectile4;
    // The inherited create has already rolled, so a friend must keep the sprite it got there.
    if (!is_friend()) sprite = orig_spr;
    move_speed = 1.5;
    sarch_time = 20;
}

void Rebounding::create() {
    o_projectile::create();
    trail = {15};
}

void Rebounding::launch(int side, double slope) {
    xscale = side;
    unit_vector = {xscale, slope};
}

void Rebounding::step() {
    o_projectile::step();
    keep_in_band();
    // The call must stand first in the test, since it also does the turning. A turn at the edge of
    // the band doesn't count here.
    if (keep_between(side_margin, level_width - side_margin) && at_least(y, last_rebound_y)) projectile_destroy();
}

bool Rebounding::keep_between(double left, double right) {
    if (at_least(x, left) && at_most(x, right)) return false;
    xscale = x < left ? 1 : -1;
    // Taking the absolute value points the heading inward whatever it was before.
    unit_vector.x = xscale * std::abs(unit_vector.x);
    x = std::clamp(x, left, right);
    return true;
}

void o_devil_projectile3::create() {
    Rebounding::create();
    wear(s_devil_projectile3, s_devil_projectile3_friend);
    move_speed = 0.7;
    roll_friend();
}

void o_devil_projectile3::keep_in_band() {
    keep_between(orig.x - zig_zag_range, orig.x + zig_zag_range);
}

void o_devil_projectile5::create() {
    Rebounding::create();
    wear(s_devil_projectile5, s_devil_projectile3_friend);
    roll_friend();
}
