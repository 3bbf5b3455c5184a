/*
 * Shots that come back, the trail behind a shot, and the helpers for turning and for the power
 * gauge. The boomerang goes from held to flying, struck and returning, then back to held; one
 * instance is reused for every throw. Its thrower starts it with launch, and its catch sets the
 * thrower's state to ready, which permits the next throw. Both homing shots share home_in, whose
 * pull grows until they arrive.
 */
#include "combat/prototype/shots.h"

#include "art/prototype.h"
#include "combat/player.h"
#include "combat/prototype/enemies.h"
#include "combat/prototype/players.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "engine/random.h"

void HomingShot::create() {
    o_entity::create();
    float_freely();
    sprite = s_arrow;
}

void HomingShot::home_in(Vec home, double gain) {
    // The pull is added once a step, and would pile up during a pause.
    if (time_delta() == 0) return;

    const Vec last = position();
    // Moves by the velocity of the step before; the new pull takes effect on the next one.
    entity_update();
    const double direction = direction_to(position(), home);
    // The pull itself grows: at a gain of 0.08 and one frame a step it adds 0.08, then 0.16, then
    // 0.24 to the velocity.
    move_speed_return += gain * time_delta();
    velocity = velocity + along(direction, move_speed_return);
    facing = turned_towards(facing, direction, 10 * time_delta());

    for (int i = 0; i < 6 * particle_number(); ++i) {
        // Scattering the fire between the old and the new position leaves no gaps at high speed.
        emit(part_sys_instanceback, return_arrow_fire, last + (position() - last) * fx_rng.real(0, 1));
    }
}

void HomingShot::reward_catch() {
    shake.set(1, 2);
    add_power(2);
}

void o_projectile_returnable::create() {
    HomingShot::create();
    blend = skin_color;
    alpha = 0;
}

void o_projectile_returnable::launch(Vec from, int level) {
    move_to(from);
    charge_level = level;
    state = boomerang_state_flying;
}

void o_projectile_returnable::step() {
    if (!parent) return destroy();
    state_update();

    switch (state) {
        case boomerang_state_held: alpha = 0; break;
        case boomerang_state_flying: fly(); break;
        case boomerang_state_struck: lie_struck(); break;
        case boomerang_state_returning: fly_back(); break;
    }
}

void o_projectile_returnable::fly() {
    constexpr double move_speed = 4;

    // The aim is read once, so turning the player afterwards does not bend the flight. Levels 0, 1
    // and 2 fly at 4, 8 and 12 pixels a frame.
    if (is_state_switched) facing = battle.aiming_dir;
    alpha = 1;
    move_by(along(facing, move_speed * (1 + charge_level) * time_delta()));
}

void o_projectile_returnable::stop() {
    // Leaving the room can call this in any state; without the check a boomerang on its way back
    // would be struck again.
    if (state == boomerang_state_flying) state = boomerang_state_struck;
}

void o_projectile_returnable::meetings() {
    if (state != boomerang_state_flying) return;

    meet<o_block>([](o_block& block) { --block.hp; });
    meet<o_wall>([&](o_wall&) { stop(); });
    meet<o_enemy>([&](o_enemy& enemy) {
        // The state is tested again for each enemy, because a wall or an earlier enemy in this
        // same step may have ended the flight. So one throw strikes one enemy at most.
        if (state == boomerang_state_flying && enemy.state < enemy_state_dead) strike(enemy);
    });
}

// It rewards a blow that would be fatal, but leaves the enemy's health alone.
void o_projectile_returnable::strike(const o_enemy& enemy) {
    stop();
    // At level 2 a blow counts as fatal up to 3 hit points and fills the gauge; otherwise it adds
    // 5.
    add_power(at_most(enemy.hp, charge_level + 1) ? battle.forcus_point_max : 5);
    hit_stop(0.1, 0.2);
    shake.set(2, 5);
}

void o_projectile_returnable::lie_struck() {
    alpha = 0;
    if (is_state_switched) {
        for (int i = 0; i < 10; ++i) emit(part_sys_effects, gun_spark, scatter(position(), {3, 3}));
        emit(part_sys_effects, part_gun_flash, position());
    }
    if (!after(10, boomerang_state_returning)) return;

    // Starts 15 pixels nearer the thrower, with the pull and the speed at zero, so nothing carries
    // over from an earlier return.
    move_by(along(direction_to(position(), parent->position()), 15));
    move_speed_return = 0;
    velocity = {};
    sprite = s_arrow_center;
}

void o_projectile_returnable::fly_back() {
    alpha = fx_rng.whole(0, 1);
    home_in(parent->position(), 0.08);
    if (gap_between(*this, *parent) > 10) return;

    state = boomerang_state_held;
    sprite = s_arrow;
    parent->velocity.y = -0.5;
    // Lets an o_player2 charge again; until this catch it stays in the shot-out state.
    parent->state = aimer_state_ready;
    reward_catch();
}

void o_projectile_return::create() {
    HomingShot::create();
    if (!first<o_player>()) return;
    // Heads off 60 degrees to one side at speed 12, which the growing pull of home_in then bends
    // into a curve.
    facing = wrap(direction_to(position(), player().position()) + 60 * rng.side(), 360);
    velocity = along(facing, 12);
}

void o_projectile_return::step() {
    if (!first<o_player>()) return destroy();
    home_in(player().position(), 0.2);
    if (gap_between(*this, player()) > 6) return;

    player().velocity.y = -time_delta();
    player().state = player_state_wait;
    reward_catch();
    destroy();
}

void o_projectile_trail::create() {
    sprite = s_projectile_trail;
    xscale = 0;
}

void o_projectile_trail::step() {
    xscale = std::min(xscale + 0.25 * time_delta(), 1.0);
    // While the shot exists the trail copies its place and heading. Afterwards it stays where it
    // was and fades over ten frames.
    if (parent) {
        move_to(parent->position());
        facing = parent->facing;
        return;
    }
    alpha -= 0.1 * time_delta();
    if (at_most(alpha, 0)) destroy();
}

double turned_towards(double angle, double target, double limit) {
    // Brings the difference into -180 to 180, the shorter way round: from 350 to 10 it is 20
    // rather than -340, and with a limit of 5 the result is 355.
    const double difference = wrap(target - angle + 180, 360) - 180;
    return wrap(angle + std::clamp(difference, -limit, limit), 360);
}

void add_power(double amount) {
    battle.forcus_point = std::clamp(battle.forcus_point + amount, 0.0, battle.forcus_point_max);
}
