/*
 * Holds the life that bosses and their summons share: set-up, the state's clock and look, the hit
 * flash, and the smoke of the fall. A boss falls by the health kept in `battle`, a summon by its
 * own `hp`. Both end in a locked defeated state.
 */
#include "combat/boss.h"

#include "audio/sounds.h"
#include "combat/pools.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/layers.h"
#include "engine/random.h"

namespace {

constexpr Vec smoke_spread{20, 20};

Ref<ParticleSystem> smoke_system(bool on_results) {
    return on_results ? part_sys_front : part_sys_effects;
}

}  // namespace

void o_boss_parent::unit_init(double health) {
    state_init();
    imgspeed = 0;
    orig = position();
    circular_dir = rng.whole(0, 359);
    hp = hp_prev = health;
}

void o_boss_parent::boss_init(double health) {
    unit_init(health);
    sprite = get_state_data(boss_state_hidden);
    alpha = 0;
    battle.boss_hp = battle.boss_hp_max = health;
    battle.boss_gauge.boss_gauge_progress = battle.boss_gauge.boss_gauge_damaged_progress = health;
    battle.boss_obj = *this;
    empty_pools();
}

void o_boss_parent::step() {
    state_update();
    change_sprite_on_state();
    // Testing for a lower state makes the fall happen once. Bosses call this before their own
    // `switch`, so the lock is in place before a timer there could move the state on.
    if (state < boss_state_defeated && !battle.boss_alive()) state = boss_state_defeated;
    if (state == boss_state_defeated) state.lock();
}

void o_boss_parent::notice_hit() {
    // Compares with the value at the last draw, so several hits between two draws start one flash.
    if (hp != hp_prev) damaged_flash = 5;
    hp_prev = hp;
}

void o_boss_parent::draw() {
    notice_hit();
    draw_figure();
}

void o_boss_parent::move_to_results(Vec at) {
    move_to(at);
    depth = layer::front;
    result = true;
}

void o_boss_parent::boss_destroyed(bool with_sound) {
    if (is_state_switched) shake.set(4, 8);
    if (!part_count.due()) return;

    create_round_smoke(position(), smoke_spread, smoke_system(result), part_explosion_smoke_s, 7);
    // The gap is drawn afresh after each burst, so the smoke comes unevenly, 8 to 18 frames apart.
    part_count.left = fx_rng.whole(8, 18);
    if (with_sound && fx_rng.one_in(3)) play_sound(sd_destroyed_smoke, 200, 0.9, 1.1);
}

void o_boss_parent::create_defeated_smoke() const {
    create_round_smoke(position(), smoke_spread, smoke_system(result), part_explosion_smoke_s);
}

void o_summoned_parent::create() {
    unit_init(1);
    depth -= 10;
}

void o_summoned_parent::step() {
    // The fall is checked before the state clock is updated, the other way round from a boss.
    if (state < boss_state_defeated && at_most(hp, 0)) state = boss_state_defeated;
    if (state == boss_state_defeated) state.lock();
    state_update();
}

void o_boss_spawner::create() {
    boss.spawn(position(), layer::instances);
    destroy();
}
