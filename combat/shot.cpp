/*
 * Works out what happens when the player's shot, or a rider circling it, meets a bullet, a unit or
 * a shield. Captures add to the shot's damage and hang riders on it; a strike spends that damage
 * and ends the shot. Riders hold no damage of their own: they act through their parent, so a hit
 * by either goes through the same helpers, with `striker` telling where it landed. The newest shot
 * also owns the combo and chain sound counters in `battle`.
 */
#include "combat/shot.h"

#include "audio/sounds.h"
#include "combat/boss.h"
#include "combat/chain.h"
#include "combat/damage.h"
#include "combat/damage_area.h"
#include "combat/drops.h"
#include "combat/shield.h"
#include "core/achievements.h"
#include "core/battle_state.h"
#include "core/layers.h"
#include "engine/random.h"

namespace {

// A capture adds this part of the shot's damage: a fifth by the shot itself, a tenth by one of its riders.
constexpr double shot_share = 5;
constexpr double rider_share = 10;

// `riders` is the count before the new one joins, so the first 6 circle at 11, the next 10 at 21,
// the next 15 at 31 and the rest at 41.
double ring_radius(int riders) {
    return riders > 30 ? 41 : riders > 15 ? 31 : riders > 5 ? 21 : 11;
}

// Each pass works from the damage the last one left, so several captures compound. However many
// passes there are, one bullet owes one blip, and it is destroyed even if `times` is 0.
void capture(o_projectile& shot, o_projectile& bullet, Vec at, double share, int times) {
    for (int i = 0; i < times; ++i) {
        take_on_rider(shot, bullet, at, share, bullet.damage_rate * shot.damage_rate);
        count_capture(bullet.damage_rate);
    }
    ++battle.chain_sound_num;

    bullet.on_captured(shot);
    bullet.returned = true;
    // The latest bullet that brings an object wins; one without leaves the earlier choice alone.
    if (bullet.obj_create_when_retured) shot.obj_create_when_retured = bullet.obj_create_when_retured;
    bullet.projectile_destroy();
}

// In these, the striker is the shot itself or one of its riders.

void set_off(o_projectile& shot, o_projectile& bullet, const Instance& striker) {
    // A `death_damage` of -1 stands for the shot's own damage.
    damage_to_boss(bullet.death_damage == -1 ? shot.damage : bullet.death_damage, striker);
    hit_stop(0.2, 4);
    play_sound(sd_boss_damage_3, 77);
    create_gem(gems_for_a_hit, {bullet.x, striker.y});
    bullet.projectile_destroy();
    shot.destroy();
}

void end_on(o_projectile& shot, Instance& target) {
    // `target` has to be set before destroy(), because on_destroy() places its effects by it.
    // Carriers of other types have no such field and just end.
    if (auto* arrow = dynamic_cast<o_player_arrow*>(&shot)) arrow->target = target;
    shot.destroy();
}

void strike_unit(o_projectile& shot, o_boss_parent& unit, const Instance& striker) {
    damage_to_boss(shot.damage, striker, &unit);
    // Set before user_event_damaged(), so that the unit's reaction can read it. At a rate of 1.5,
    // a shot of 10 shows as 15 during a Break.
    unit.damaged_val = battle.in_break() ? round_even(shot.damage * battle.chain_combo_damage_rate) : shot.damage;
    unit.user_event_damaged();
    create_gem(gems_for_a_hit, {unit.x, striker.y});
    if (shot.scaleup) {
        unit.enlarge();
        if (shot.enlarging_earns) post_achievement(*shot.enlarging_earns);
    }
    create_obj_when_returned(shot.obj_create_when_retured, striker.position());
    end_on(shot, unit);
}

// This only lowers `hp`; `broken` is left for the shield itself to set.
void strike_shield(o_projectile& shot, o_shield& shield, const Instance& striker) {
    shield.hp -= shot.damage;
    feel_blocked_hit(&striker == &shot);
    create_gem(gems_for_a_hit, {shield.x, striker.y});
    create_obj_when_returned(shot.obj_create_when_retured, striker.position());
    end_on(shot, shield);
}

}  // namespace

o_projectile_child& take_on_rider(o_projectile& carrier, const Instance& caught, Vec at, double share, double weight) {
    // With a share of 5 and a weight of 1, damage 50 grows by 10 to 60, then by 12 to 72. Damage 4
    // would gain 1 after rounding, so the floor lifts that to 2. The limits apply before the
    // weight.
    carrier.damage += std::clamp(round_even(carrier.damage / share), 2.0, 1023.0) * weight;

    auto& rider = spawn<o_projectile_child>(at, layer::projectiles);
    rider.sprite = caught.sprite;
    rider.xscale = caught.xscale;
    rider.yscale = caught.yscale;
    // A facing of 180 is kept, while one of 45 is swapped for a random quarter turn.
    rider.angle_default = wrap(caught.facing, 90) == 0 ? caught.facing : 90 * rng.whole(0, 3);
    rider.len = ring_radius(carrier.num) + 8 * (carrier.xscale - 1);
    rider.dir = rng.whole(0, 359);
    rider.parent = carrier;
    ++carrier.num;
    return rider;
}

void o_player_arrow::create() {
    o_projectile::create();
    depth -= 80;
    friendly_type = friendly_type_player_shot;
    from_player = true;
    unit_vector = {0, -1};
    move_speed = 3;
    num = 0;
    time = battle.timer;
    spin_every(4);
    trail = {.period = 5, .type = &part_explosion_smoke_m_lime};

    // A new shot takes the chain over from any older one still flying, whose on_destroy() then
    // leaves these counters alone.
    battle.combo = 0;
    battle.chain_sound_num = 0;
    battle.chain_sound_progress = 0;
    battle.chaining_projectile = *this;
}

void o_player_arrow::step() {
    y += unit_vector.y * move_speed * time_delta();
    spin();
    trail.update(position());
}

// Bullets are met before units and shields, so captures made in this step already count in a
// strike.
void o_player_arrow::meetings() {
    o_projectile::meetings();
    meet<o_projectile>([&](o_projectile& bullet) { meet_bullet(bullet); });
    meet<o_boss_parent>([&](o_boss_parent& unit) { meet_unit(unit); });
    meet<o_shield>([&](o_shield& shield) { meet_shield(shield); });
}

void o_player_arrow::meet_bullet(o_projectile& bullet) {
    if (!bullet.is_hostile()) return;

    switch (bullet.returnable) {
        case returnable_capture: capture(*this, bullet, position(), shot_share, bullet.num); break;
        case returnable_pass: break;
        case returnable_block:
            feel_blocked_hit();
            create_gem(gems_for_a_hit, {bullet.x, y});
            end_on(*this, bullet);
            break;
        case returnable_detonate: set_off(*this, bullet, *this); break;
    }
}

void o_player_arrow::meet_unit(o_boss_parent& unit) {
    // A fully transparent unit cannot be hit, and the shot flies on through it.
    if (unit.alpha <= 0) return;
    strike_unit(*this, unit, *this);
    if (scaleup) unit.comment(Emoji::thinking);
}

void o_player_arrow::meet_shield(o_shield& shield) {
    if (shield.broken) return;
    if (shield.damageable) strike_shield(*this, shield, *this);
    // A shield that takes no damage still ends the shot, but sets no `target`, so no hit effect
    // appears.
    destroy();
}

void o_player_arrow::on_destroy() {
    if (target) {
        for (int i = 0; i < 10; ++i) emit(part_sys_effects, gun_spark, scatter({x, target->y + 10}, {3, 3}));
        emit(part_sys_effects, part_hit_effect, {x, target->y});
    }
    if (battle.chaining_projectile == Ref<Instance>(*this)) {
        battle.chain_sound_num = 0;
        battle.chain_sound_progress = 0;
    }
}

void o_projectile_child::meetings() {
    meet<o_projectile>([&](o_projectile& bullet) { meet_bullet(bullet); });
    meet<o_boss_parent>([&](o_boss_parent& unit) { meet_unit(unit); });
    meet<o_shield>([&](o_shield& shield) { meet_shield(shield); });
}

// A rider takes one capture from a bullet whatever the bullet's `num`, and ignores bullets that
// block or pass. Detonating one ends the parent shot as well.
void o_projectile_child::meet_bullet(o_projectile& bullet) {
    if (!parent || &bullet == parent.get() || !bullet.is_hostile()) return;
    if (bullet.returnable == returnable_capture) {
        capture(*parent, bullet, position(), rider_share, 1);
    } else if (bullet.returnable == returnable_detonate) {
        set_off(*parent, bullet, *this);
    }
}

void o_projectile_child::meet_unit(o_boss_parent& unit) {
    // Riders of the final boss's shots stop here, since only a player's shot may strike units.
    if (!parent || parent->friendly_type != friendly_type_player_shot || unit.alpha <= 0) return;
    strike_unit(*parent, unit, *this);
    destroy();
}

void o_projectile_child::meet_shield(o_shield& shield) {
    if (!parent || !shield.collidable_proj_child || shield.broken) return;
    // A damageable shield ends the whole shot; any other costs just this rider, and the parent
    // flies on.
    if (shield.damageable) strike_shield(*parent, shield, *this);
    destroy();
}

// Runs after the parent has moved in step(), so the ring doesn't trail a frame behind. Once the
// parent is gone, its riders remove themselves here.
void o_projectile_child::end_step() {
    if (!parent) return destroy();
    move_to(parent->position() + along(parent->facing + dir, len));
    facing = angle_default + parent->facing;
}
