/*
 * Runs short-lived areas that strike whatever they overlap. `begin_step` counts down the hitting
 * time and the lifetime, then `meetings` deals the effect while hitting time remains. Friendliness
 * decides between healing and hurting the player, and a separate flag lets the area hurt bosses
 * and shields.
 */
#include "combat/damage_area.h"

#include "art/combat.h"
#include "combat/boss.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "combat/player.h"
#include "combat/shield.h"
#include "core/battle_state.h"
#include "core/layers.h"

void o_damagearea::begin_step() {
    animation_speed = imgspeed * time_delta();
    // Counted in calls rather than by `time_delta`, so slowed time doesn't add hits. From 2, this
    // call leaves 1, which can still hit, and the next leaves 0, which can't.
    if (hittable_time > 0) --hittable_time;
    hitted_player = false;

    if (destroy_when_animationend) {
        if (passed_last_frame()) destroy();
    } else if (above(time, 0)) {
        time -= time_delta();
        if (at_most(time, 0)) destroy();
    }
}

void o_damagearea::meetings() {
    if (hittable_time <= 0) return;
    meet<o_player>([&](o_player&) { meet_player(); });

    if (!damageable_to_enemy) return;
    meet<o_boss_parent>([&](o_boss_parent& unit) { damage_to_boss(damage, *this, &unit); });
    meet<o_shield>([&](o_shield& shield) {
        shield.hp -= 10 * damage;
        feel_blocked_hit();
    });
}

void o_damagearea::meet_player() {
    if (friendly_type == friendly_type_friend) {
        if (!battle.boss_alive()) return;
        create_gem(4, {x, 120}, {2, 1});
        player().heal();
    } else if (battle.player_vulnerable()) {
        damage_to_player(damage);
        hitted_player = true;
    }
}

void Blast::create() {
    sprite = s_blast;
    destroy_when_animationend = true;
}

void Blast::on_destroy() {
    if (friendly_type == friendly_type_friend) {
        blast_smoke(position(), part_anim_smoke_lime, part_anim_smoke_lime);
    } else {
        blast_smoke(position());
    }
}

void o_missile_damagearea::create() {
    Blast::create();
    // The base `create` sets its own sprite, so the override has to come after it.
    sprite = s_missile_damagearea;
    damageable_to_enemy = true;
    friendly_type = friendly_type_friend;
}

void o_earth_damagearea::create() {
    o_missile_damagearea::create();
    sprite = s_earth_damagearea;
    damage = 4;
}

void create_obj_when_returned(Kind<o_damagearea> area, Vec at) {
    // Set after the spawn, so it holds even for kinds whose `create` leaves enemies unharmed.
    if (area) area.spawn(at, layer::effects).damageable_to_enemy = true;
}
