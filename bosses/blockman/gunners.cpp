/*
 * Moves the summons of a wave and lets them shoot. Gunner::step sinks them in every state and
 * calls the virtual fire once they are ready, from their second step at the earliest. Defeat leads
 * through perish, which charges the boss and pays out gems; reaching the floor destroys them with
 * neither. The three kinds set looks, health and parting emoji through gunner_init and differ
 * otherwise only in fire.
 */
#include "bosses/blockman/gunners.h"

#include "art/bosses/blockman.h"
#include "bosses/blockman/bullets.h"
#include "bosses/common/summon.h"
#include "combat/arena.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "combat/pools.h"
#include "combat/shield.h"
#include "core/camera.h"
#include "engine/random.h"

namespace {

constexpr double floor_line = 175;
constexpr double death_cost = 10;

constexpr RingPattern dart_fans{.radius = 10,
                                .unit_range = 30,
                                .num_per_1un = 3,
                                .unit_int = 0,
                                .rotation = 270,
                                .time_int = 90,
                                .num_1timing = 2,
                                .int_1timing = 9,
                                .obj = blockman_pool_dart};

}  // namespace

void Gunner::gunner_init(Sprite look, double health, Emoji farewell) {
    o_summoned_parent::create();
    sprite = look;
    hp = hp_prev = health;
    last_word = farewell;
    // A random first delay, so that gunners of one row don't fire in unison.
    shot_time.left = rng.whole(60, 120);
}

void Gunner::step() {
    o_summoned_parent::step();
    y += move_speed * time_delta();

    switch (state) {
        case summon_state_new: state = summon_state_ready; break;
        case summon_state_ready: fire(); break;
        case boss_state_defeated: perish(); break;
    }
    if (at_least(y, floor_line)) destroy();
}

bool Gunner::has_clear_line() const {
    const Vec ground{x, arena::floor_y};
    for (const o_summoned_parent& other : each<o_summoned_parent>()) {
        // Its own bounds hold the start of the line, so without the first test it would block
        // itself.
        if (&other != this && segment_touches(position(), ground, other.bounds())) return false;
    }
    // Blocks are shields, so a gunner holds its shots until those below it are gone.
    return !on_segment<o_shield>(position(), ground);
}

void Gunner::drop_on_clear_line(Pool pool) {
    if (has_clear_line()) create_projectile_from_pool({x, y + 8}, pool).unit_vector = straight_down;
}

void Gunner::perish() {
    // On entry only, or the boss would be charged again on every step of the delay below.
    if (is_state_switched) {
        damage_to_boss(death_cost, *this, this);
        create_gem(gems_for_a_hit, position());
        make_farewell(*this, last_word);
    }
    if (!elapsed(5)) return;
    shake.set(2, 4);
    emit(part_sys_effects2, part_flash, position());
    destroy();
}

void o_blockman_summoned1::create() {
    gunner_init(s_blockman_summoned1, 1, Emoji::confounded);
}

void o_blockman_summoned1::fire() {
    if (!shot_time.due()) return;
    drop_on_clear_line(blockman_pool_ball);
    // Set even if the line was blocked: the shot is lost, not put off.
    shot_time.left = rng.whole(30, 60);
}

void o_blockman_summoned2::create() {
    gunner_init(s_blockman_summoned2, 6, Emoji::sad);
}

void o_blockman_summoned2::fire() {
    if (shot_time.every(80)) drop_on_clear_line(blockman_pool_ankh);
}

void o_blockman_summoned3::create() {
    gunner_init(s_blockman_summoned3, 7, Emoji::halo);
}

void o_blockman_summoned3::fire() {
    bullet_hell_generator(position(), dart_fans, bullet_hell_array0);
}
