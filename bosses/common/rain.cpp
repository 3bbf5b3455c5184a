/*
 * Drops bullets from above the field, either singly at random places or in rows with a lane to
 * slip through. The lane keeps its place and heading between rows, and the caller keeps the
 * countdown, so start must come before pour with the same countdown.
 */
#include "bosses/common/rain.h"

#include "art/bosses/common.h"
#include "combat/pools.h"
#include "engine/random.h"

namespace {

constexpr double lane_heart_rate = 10;

}  // namespace

void o_umbrella_projectile1::create() {
    o_projectile::create();
    wear(s_umbrella_projectile1, s_umbrella_projectile1_friend);
    trail = {15};
    roll_friend();
}

void o_umbrella_projectile2::create() {
    o_projectile::create();
    wear(s_umbrella_projectile2, s_umbrella_projectile1_friend);
    trail = {15};
}

void o_umbrella_shield1::create() {
    o_shield::create();
    sprite = s_umbrella_shield1;
    hp = hp_prev = 10;
    circular_length = 36;
}

void drizzle(Countdown& shot_count, Pool pool) {
    if (!shot_count.every(11)) return;
    const double x = rng.whole(15, 128);
    create_projectile_from_pool({x, rain_start_y}, pool).unit_vector = straight_down;
}

void RainLane::start(const RainRows& rows, Countdown& shot_count) {
    shot_count = {};
    // The row needs at least one slot, or this range would be empty.
    friend_pos = rng.whole(0, rows.rain_num - 1);
    friend_dir = rng.side();
}

void RainLane::pour(const RainRows& rows, Countdown& shot_count) {
    if (!shot_count.every(rows.period)) return;
    drop_row(rows);
    // The lane moves after the row has dropped, and by one slot at most, so the player can follow
    // it.
    wander(rows.rain_num - 1);
}

void RainLane::drop_row(const RainRows& rows) const {
    // Rolled once for the row, so both lane slots agree. With the lane at 3, slots 3 and 4 hold
    // two friends or stay open.
    const bool lane_filled = rng.one_in(rows.friend_chance);
    for (int slot = 0; slot < rows.rain_num; ++slot) {
        const bool in_lane = slot == friend_pos || slot == friend_pos + 1;
        if (in_lane && !lane_filled) continue;

        o_projectile& drop = create_projectile_from_pool_heartrate({rows.left + slot * rows.spacing, rain_start_y},
                                                                   rows.obj, in_lane ? lane_heart_rate : no_hearts);
        drop.unit_vector = straight_down;
        if (in_lane) drop.befriend();
    }
}

void RainLane::wander(int last_slot) {
    const int wanted = friend_pos + friend_dir;
    friend_pos = std::clamp(wanted, 0, last_slot);
    // At an edge the lane stays put for one more row and turns: from 0 heading left it stays at 0,
    // then goes to 1. Elsewhere it turns one time in six.
    if (friend_pos != wanted || rng.one_in(6)) friend_dir = -friend_dir;
}
