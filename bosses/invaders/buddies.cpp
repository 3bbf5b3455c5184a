/*
 * Moves the grid invaders and the UFO, decides when an invader fires, and charges the boss for
 * each one that falls. Every invader marches on its own clock and between its own limits; the grid
 * holds together because all follow the same rule. take_turn asks has_clear_shot, and the
 * subclass's fire chooses the bullets. In the defeated state die() pays and then removes the
 * summon, and the invader is taken off its parent's count, which ends the fight at 0.
 */
#include "bosses/invaders/buddies.h"

#include "art/bosses/invaders.h"
#include "bosses/common/run_down.h"
#include "bosses/invaders/bullets.h"
#include "bosses/invaders/invaders.h"
#include "combat/arena.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/achievements.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "engine/random.h"

namespace {

constexpr double move_count_max = 17;
constexpr double march_step = 2;
// This is 17 steps of 2 px. The next step would reach 36, so x is put back to 34 and the invader
// sinks and turns instead of moving sideways.
constexpr double march_width = 34;
constexpr double march_drop = 3;
// How far the grid sinks in all: 15 turns, which bring its lowest row from y 100 to 145. That row is then still wholly
// above every shot as it sets off (the missile's, the highest, spans y 153 to 167), and the top row, 68 px higher, is
// within reach of blob raider's shot, whose top turns back at y 69.
constexpr double deepest_sinking = 45;

// With this few left, the top row fires twice as often.
constexpr int last_stand = 6;

constexpr double ufo_speed = 0.8;

o_projectile& drop_stardust(Vec at) {
    o_projectile& dust = create_projectile_from_pool(at, invaders_pool_stardust);
    dust.unit_vector = straight_down;
    return dust;
}

}  // namespace

bool Bounty::die() {
    // die() is called on each frame of the state, but the boss is charged, and the gems given, on
    // the first alone.
    if (is_state_switched) {
        damage_to_boss(damage, *this, this);
        create_gem(gems_for_a_hit, position());
    }
    if (!elapsed(5)) return false;
    shake.set(2, 4);
    emit(part_sys_effects2, part_flash, position());
    destroy();
    return true;
}

void o_invaders_summoned0::enlist(Sprite look, double health, double cost, Emoji farewell) {
    Bounty::create();
    sprite = look;
    hp = hp_prev = health;
    damage = cost;
    last_word = farewell;
    // The limits are measured from x and y as they are now, so the invader must already stand at
    // its post when it is created.
    leftend = x;
    rightend = x + march_width;
    lowest_y = y + deepest_sinking;
    shot_count = rng.whole(60, 120);
}

void o_invaders_summoned0::step() {
    Bounty::step();
    if (!battle.boss_alive()) hp = 0;
    if (state >= invader_state_march) march();

    switch (state) {
        case invader_state_new: state = invader_state_march; break;
        case invader_state_march: take_turn(); break;
        case boss_state_defeated:
            if (is_state_switched) make_farewell(*this, last_word);
            // die() returns true on the frame it destroys the invader, so each one is counted off
            // once.
            if (die() && parent) --parent->invader_num;
            break;
    }
}

void o_invaders_summoned0::march() {
    if (!move_count.every(move_count_max)) return;
    x += march_step * unit_vector_x;
    if (x >= leftend && x <= rightend) return;

    x = std::clamp(x, leftend, rightend);
    // The 15th drop lands exactly on lowest_y; after it the invader still turns but sinks no more.
    if (at_most(y + march_drop, lowest_y)) y += march_drop;
    unit_vector_x = -unit_vector_x;
}

void o_invaders_summoned0::take_turn() {
    if (!run_down(shot_count)) return;
    // The wait starts over even if the shot is blocked, so an invader whose line has just cleared
    // fires at its next turn, not at once.
    shot_count = next_interval();
    if (has_clear_shot()) fire({x, y + 8});
}

bool o_invaders_summoned0::has_clear_shot() const {
    for (const o_invaders_summoned0& other : each<o_invaders_summoned0>()) {
        if (&other != this && segment_touches(position(), {x, arena::floor_y}, other.bounds())) return false;
    }
    return true;
}

double o_invaders_summoned0::next_interval() const {
    return rng.whole(60, 120);
}

void o_invaders_summoned1::create() {
    enlist(s_invaders_summoned1, 5, 5, Emoji::confounded);
}

void o_invaders_summoned1::fire(Vec muzzle) {
    drop_stardust(muzzle);
}

void o_invaders_summoned2::create() {
    enlist(s_invaders_summoned2, 15, 25, Emoji::halo);
}

double o_invaders_summoned2::next_interval() const {
    return rng.whole(80, 180);
}

void o_invaders_summoned2::fire(Vec muzzle) {
    const double aim = direction_to(muzzle, player().position());
    if (rng.one_in(2)) {
        create_projectile_from_pool<o_invaders_projectile3>(muzzle, invaders_pool_homing).head_along(aim);
        return;
    }
    for (double spread : {-5, 0, 5}) {
        o_projectile& comet = create_projectile_from_pool(muzzle, invaders_pool_comets);
        comet.aim(aim + spread);
        comet.turn_to(aim + spread);
    }
}

void o_invaders_summoned3::create() {
    enlist(s_invaders_summoned3, 25, 40, Emoji::skullandbone);
}

double o_invaders_summoned3::next_interval() const {
    // Invaders still in their dying frames are part of the count. Without a parent the usual 60 to
    // 120 frames hold.
    return parent && parent->invader_num <= last_stand ? rng.whole(30, 60) : o_invaders_summoned0::next_interval();
}

void o_invaders_summoned3::fire(Vec muzzle) {
    if (rng.one_in(2)) {
        // The speed is set once the bullet has been made, because its create sets 1.2.
        for (double offset : {-5, -2, 1}) drop_stardust(muzzle + Vec{offset, 0}).move_speed = 2;
    } else {
        create_projectile_from_pool(muzzle, invaders_pool_meteors);
    }
}

void o_invaders_ufo::create() {
    Bounty::create();
    sprite = s_invaders_ufo;
    imgspeed = 1;
}

void o_invaders_ufo::step() {
    Bounty::step();
    x -= ufo_speed * time_delta();

    if (state == boss_state_defeated) {
        if (is_state_switched) comment(Emoji::laughing);
        if (die()) {
            wreck_smoke(position());
            post_achievement(ACV_SHOOTDOWNUFO);
        }
    }
    // A UFO that gets across unharmed leaves without die(), so it costs the boss nothing.
    if (below(x, 0)) destroy();
}
