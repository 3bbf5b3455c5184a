/*
 * Throws out bursts of drops, which fly, bounce, glitter and can be collected after a short wait.
 * A burst gives each drop its velocity; `step` then moves it and removes it below the field, and
 * `meetings` hands it to a getter. Gems add to the power gauge, while shield drops change only the
 * flight numbers and the reward. The remover feeds the same path by turning hostile bullets into
 * gems.
 */
#include "combat/drops.h"

#include "art/combat.h"
#include "audio/sounds.h"
#include "combat/arena.h"
#include "combat/motion.h"
#include "combat/player.h"
#include "combat/projectile.h"
#include "core/battle_state.h"
#include "core/layers.h"
#include "core/progress.h"
#include "engine/random.h"

namespace {

constexpr double gem_power = 10;
constexpr double lost_below = 216;
constexpr Mask remover_mask{MaskShape::ellipse, -32, -32, 32, 32};

// A shot cost of 40 gives 30 / 10 = 3 gems, and 41 gives 3.075, rounded up to 4. There is always
// at least one.
double count_for_a_hit() {
    return std::clamp(std::ceil(battle.shot_cost * 0.75 / gem_power), 1.0, 99.0);
}

void burst(Kind<o_drop> drop, double count, Vec at, Vec speed) {
    if (speed.x == -1) speed.x = usual_burst_speed.x;
    if (speed.y == -1) speed.y = usual_burst_speed.y;
    const int base = rng.whole(20, 160);
    // The count may be fractional, and only its whole part counts: 2.5 makes two drops.
    for (int i = 1; at_most(i, count); ++i) {
        const Vec heading = along(base + rng.whole(-30, 30));
        drop.spawn(at + heading * 8, layer::gems).velocity = {heading.x * speed.x, heading.y * speed.y};
    }
}

}  // namespace

void create_gem(double count, Vec at, Vec speed) {
    if (count == gems_for_a_hit) count = count_for_a_hit() * (progress.chara_id == chara_king ? 0.2 : 1);
    burst(kind<o_drop>, count, at, speed);
}

void create_drop_shield(double count, Vec at, Vec speed) {
    burst(kind<o_drop_shield>, count == gems_for_a_hit ? count_for_a_hit() : count, at, speed);
}

void o_drop::create() {
    sprite = s_drop;
    spin_count = fx_rng.whole(0, 7);
}

void o_drop::step() {
    count_down(count);
    fly();
    if (above(y, lost_below)) return destroy();
    glitter();
}

void o_drop::fly() {
    fall(y, velocity.y, ay, 10);
    const double heading = sign(velocity.x);
    x += heading * travel(std::abs(velocity.x), ax);
    // The clamp at 0 lets the drag stop a drop but never turn it round.
    velocity.x = heading * std::clamp(std::abs(velocity.x) + ax * time_delta(), 0.0, 100.0);

    // Looks one move ahead. The rebound has a fixed speed, however hard the fall, and once the
    // bounces are used up the drop sinks through the floor until `step` removes it.
    if (bounced < bounce_max && touching<o_wall>(*this, {x, y + velocity.y})) {
        ++bounced;
        velocity.y = -3;
    }
    // Tested only above the floor, so that the floor itself isn't taken for a side wall.
    if (y < arena::floor_y && touching<o_wall>(*this, {x + velocity.x, y})) velocity.x *= -0.8;
}

void o_drop::glitter() {
    blink_count += time_delta();
    if (at_least(blink_count, 3)) {
        frame = fx_rng.whole(0, 1);
        // Subtracting the period, not resetting to 0, keeps the surplus for the next blink.
        blink_count -= 3;
    }
    spin_in_quarters(facing, spin_count, 7);
    // At a time step of 1 the chance is 1 in 21, at 0.5 it is 1 in 41, so the shine's rate hardly
    // depends on the clock. The first test prevents a division by zero.
    if (time_delta() > 0 && fx_rng.whole(0, 20 / time_delta()) == 0) {
        emit(part_sys_effects, part_shine, scatter(position(), {10, 10}));
    }
}

void o_drop::meetings() {
    if (above(count, 0)) return;
    meet<o_dropgetter>([&](o_dropgetter&) {
        collect();
        destroy();
    });
}

void o_drop::collect() {
    battle.forcus_point += gem_power;
    player().damaged_flash = 1;
    play_sound(sd_gem_3, 20, 1, 1.1);
}

void o_drop_shield::create() {
    o_drop::create();
    // Overrides what `o_drop::create` has just set.
    sprite = s_drop_shield;
    ax = -0.03;
    ay = 0.08;
    bounce_max = 5;
}

void o_drop_shield::collect() {
    player().damaged_flash = 3;
    player().gain_shield();
}

void o_projectile_remover::create() {
    mask = &remover_mask;
    set_alarm(0, 3);
}

void o_projectile_remover::meetings() {
    meet<o_projectile>([&](o_projectile& bullet) {
        create_round_smoke_round(bullet.position(), {.radius = 1, .jitter = {4, 4}, .angle_jitter = 0},
                                 part_explosion_smoke_s);
        // Friendly bullets get the smoke but survive.
        if (bullet.is_hostile()) {
            create_gem(1, bullet.position());
            bullet.projectile_destroy();
        }
        create_spawn_effect(position());
    });
}
