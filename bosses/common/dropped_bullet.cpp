/*
 * Moves a bullet along a springy curve from its firing point, and builds a strike with a trail on
 * top of that. The strike's step doesn't call the inherited one, so its height comes from the drop
 * alone. The flag set at the bottom of the swing also tells the drawing when to shorten the trail.
 */
#include "bosses/common/dropped_bullet.h"

#include "art/bosses/common.h"
#include "combat/arena.h"
#include "core/camera.h"
#include "core/easing.h"
#include "core/palette_list.h"
#include "engine/draw.h"

namespace {

constexpr double rest_y = 200;
constexpr double bottom_y = 215;
constexpr double move_duration = 30;

constexpr double strike_life = 60;
constexpr double trail_length_max = 120;

}  // namespace

void DroppedBullet::create() {
    o_projectile::create();
    landed = bottomed = false;
    count = move_progress = 0;
}

bool DroppedBullet::drop() {
    if (landed) return false;

    move_progress += time_delta();
    // The spring is cut off after 24 of its 30 frames, and the bullet then stays at 200.
    landed = at_least(move_progress, 0.8 * move_duration);
    const double sprung = landed ? rest_y : ease_out_elastic(move_progress, orig.y, rest_y - orig.y, move_duration);
    y = std::clamp(sprung, 0.0, bottom_y);

    // The flag lets this report just one hit, though the clamp may hold the bullet at 215 for
    // several steps.
    if (bottomed || below(y, bottom_y)) return false;
    bottomed = true;
    return true;
}

void DroppedBullet::meet_wall(o_wall& wall) {
    if (!wall.is_floor()) o_projectile::meet_wall(wall);
}

void o_hazel_projectile1::create() {
    DroppedBullet::create();
    wear(s_hazel_projectile1, s_hazel_projectile1_friend);
    // A heart keeps the shaft's tall mask, or it would lie in the floor below the player's reach.
    mask = &s_hazel_projectile1->mask;
    damage_rate = 7;
    trail_length = 0;
}

void o_hazel_projectile1::step() {
    if (drop()) shake.shakey = 8;
    count += time_delta();
    if (at_least(count, strike_life)) projectile_destroy();
}

void o_hazel_projectile1::draw() {
    if (trail_length > 0) {
        const Vec tail{std::floor(x), std::floor(y) - 32};
        draw_rectangle(tail + Vec{-1, -trail_length}, tail + Vec{1, 0}, key_color_dark);
    }
    if (bottomed) {
        // Counted in draws, not in time: up through 40 and 80 to 120, then down by 20. It may pass
        // below zero, which draws nothing.
        trail_length -= 20;
    } else if (trail_length < trail_length_max) {
        trail_length += 40;
    }
    o_projectile::draw();
}
