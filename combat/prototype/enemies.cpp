/*
 * Enemies here run on a state number that timers, hits and lost health change. A hit leads through
 * hit-stop to knockback, and from there to the default state or to the dead state.
 * FlyingEnemy::step moves the body and updates the state and the blink, then handles these shared
 * states itself and hands the others to behave, where the target and the shooter differ.
 * FlyingEnemy::create has to call its base first, because that resets the motion fields which it
 * then sets.
 */
#include "combat/prototype/enemies.h"

#include "art/prototype.h"
#include "combat/player.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/layers.h"
#include "engine/draw.h"
#include "engine/random.h"

void o_enemy::end_step() {
    // Hit-stop (210) and knockback (220) lie above the dead state (200), so an enemy whose health
    // ran out in the blow still plays both, and enemy_knockback_state then sends it to its death.
    if (state < enemy_state_dead && at_most(hp, 0)) state = enemy_state_dead;
}

void o_enemy::draw() {
    // Both counters start together, so the blink waits for the 4 frames of flash to pass. The
    // phase then hides the enemy up to 2 and shows it from there to 4.
    const bool blinking = above(damaged_blinking_count, 0) && at_most(damaged_flashing_count, 0);
    if (blinking && at_most(damaged_blinking_count_b, 2)) return;

    const Fog flash(above(damaged_flashing_count, 0.5) ? std::optional(skin_color) : std::nullopt);
    draw_self();
}

void o_enemy::enemy_update() {
    if (above(damaged_blinking_count, 0)) {
        damaged_blinking_count -= time_delta();
        damaged_blinking_count_b += time_delta();
        if (above(damaged_blinking_count_b, 4)) damaged_blinking_count_b = 0;
    }
    count_down(damaged_flashing_count);
}

void o_enemy::enemy_damaged_state() {
    // Hit-stop calls this on each of its steps; without the guard the counters would be refilled
    // until it ended.
    if (!is_state_switched) return;
    damaged_blinking_count = 80;
    damaged_flashing_count = 4;
}

void o_enemy::enemy_hitstop_state() {
    if (is_state_switched) {
        hitstop_count = 0;
        invalid_grav = true;
    }
    velocity = {};
    hitstop_count += time_delta();
    if (below(hitstop_count, hitstop_duration)) return;

    // The knockback state does not zero its own counter, so this must happen here for the next
    // push to last its full 20 frames.
    hitstop_count = knockback_count = 0;
    invalid_grav = invalid_grav_default;
    velocity = knockback * knockback_resist;
    state = enemy_state_knockback;
}

void o_enemy::enemy_knockback_state() {
    knockback_count += time_delta();
    if (at_least(knockback_count, knockback_duration)) state = above(hp, 0) ? state_default : enemy_state_dead;
}

void damage_to_enemy(o_enemy& target, double damage) {
    target.hp -= damage;
    target.knockback = {0, -1};
    target.state = enemy_state_hitstop;
}

void FlyingEnemy::create() {
    o_enemy::create();
    float_freely();
    resist_y = 0.8;
}

void FlyingEnemy::step() {
    entity_update();
    state_update();
    enemy_update();
    // Only the sign is taken from the velocity, so a swollen target keeps its size, and one at
    // rest keeps its facing.
    if (velocity.x != 0) xscale = std::copysign(xscale, velocity.x);

    switch (state) {
        case enemy_state_start: state = enemy_state_roam; break;
        case enemy_state_hitstop:
            enemy_damaged_state();
            enemy_hitstop_state();
            break;
        case enemy_state_knockback: enemy_knockback_state(); break;
        case enemy_state_dead:
            for (int i = 0; i < 3; ++i) emit(part_sys_effects, part_explosion_smoke_small, scatter(position(), {5, 5}));
            destroy();
            break;
        default: behave(); break;
    }
}

void o_target::create() {
    FlyingEnemy::create();
    sprite = s_target;
}

void o_target::behave() {
    switch (state) {
        case enemy_state_roam: chase(); break;
        case target_state_swell:
            // Over 40 frames this adds 0.8 to the scale. The chase no longer renews the velocity,
            // so the target coasts to a halt meanwhile.
            yscale += 0.02 * time_delta();
            xscale = std::copysign(yscale, xscale);
            after(40, target_state_burst);
            break;
        case target_state_burst: burst(); break;
    }
}

void o_target::chase() {
    const o_player* prey = first<o_player>();
    if (!prey) return;
    velocity = along(direction_to(position(), prey->position()), 0.22 * time_delta());
    if (gap_between(*this, *prey) < 15) state = target_state_swell;
}

void o_target::burst() {
    if (is_state_switched) {
        alpha = 0;
        spawn<o_zako_explosion>(position(), layer::effects);
    }
    // The target stays hidden behind its explosion for 10 frames; the dead state set here is then
    // handled by the next FlyingEnemy::step, which destroys it.
    if (!after(10, enemy_state_dead)) return;

    hp = 0;
    const SmokeRing ring{.count = fx_rng.whole(3, 4), .radius = 8, .jitter = {1, 1}, .angle_jitter = 8};
    create_round_smoke_round(position(), ring, part_explosion_smoke_small);
    shake.add(2, 5);
}

void o_shooter::create() {
    FlyingEnemy::create();
    sprite = s_shooter;
}

void o_shooter::behave() {
    switch (state) {
        case enemy_state_roam:
            patrol();
            after(120, shooter_state_aim);
            break;
        case shooter_state_aim: after(8, shooter_state_fire); break;
        case shooter_state_fire:
            fire();
            state = shooter_state_rest;
            break;
        case shooter_state_rest: after(20, enemy_state_roam); break;
    }
}

void o_shooter::patrol() {
    // This writes x directly and leaves the velocity alone, so patrolling does not turn the
    // sprite. The start has to lie between the bounds; a step that would reach one only reverses
    // the direction.
    const double next = x + move_speed * time_delta();
    if (next > 24 && next < 120) {
        x = next;
    } else {
        move_speed = -move_speed;
    }
}

void o_shooter::fire() const {
    if (const o_player* prey = first<o_player>()) spawn<o_shooter_bullet>(position(), depth).aim_at(prey->position());
}

void o_shooter_bullet::create() {
    o_projectile::create();
    wear(s_shooter_bullet, s_projectile_apple);
    spinnable = true;
    // The fuller the gauge, the rarer a friendly bullet: a fill of 0 draws from 0 to 2, one chance
    // in three, and a fill of 1 draws from 0 to 52, one in 53.
    if (rng.whole(0, 2 + 50 * battle.power_fill()) == 0) make_friend();
}

void o_zako_explosion::create() {
    animation_init();
    sprite = s_zako_explosion;
}

void o_zako_explosion::step() {
    if (animation_update()) destroy();
}

void o_zako_explosion_debri::create() {
    dynamicobj_init();
    sprite = s_zako_explosion_debri;
    // Set after dynamicobj_init, which puts the whole Body back to its defaults.
    grav = 0.16;
    depth -= 10;
}

void o_zako_explosion_debri::step() {
    dynamicobj_update();
    emit(part_sys_effects, part_explosion_debris, scatter(position(), {1, 1}));
    life = destroy_count(*this, life);
}
