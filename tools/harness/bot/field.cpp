/*
 * Turns the live instances into plain Things and Rays that the bot can reckon with. look() empties
 * both lists, has bullets, targets, drops and areas noted in turn, sorts the result and forgets
 * the tracks of whatever it no longer saw. Movement is mostly measured: note() compares a position
 * with the one that the Track kept from the previous look, so a velocity takes two sightings and
 * an acceleration three. The tactics have a say as well, turning some targets into walls and
 * adding to the field themselves.
 */
#include "tools/harness/bot/field.h"

#include "bosses/common/beams.h"
#include "combat/arena.h"
#include "combat/boss.h"
#include "combat/drops.h"
#include "combat/player.h"
#include "combat/shield.h"
#include "core/battle_state.h"
#include "core/progress.h"
#include "tools/harness/bot/tactics.h"

namespace {

using Role = Thing::Role;

// Anything beyond these was a jump or a bounce, and says nothing of what comes next.
constexpr double max_speed = 12;
// Scaled by the time between looks: after 2 frames a velocity may differ by just under 0.5 and
// still pass for a curve.
constexpr double max_acceleration = 0.25;
// Curves rarely keep their bend for longer.
constexpr double frames_of_bend = 20;
constexpr double gem_gravity = 0.15;
constexpr double usual_bounty = 0.04;  // of the boss's health

Role role_of(const o_projectile& bullet) {
    if (bullet.is_heart()) return Role::heart;
    if (!bullet.is_hostile()) return Role::gift;
    switch (bullet.returnable) {
        case returnable_capture: return Role::bullet;
        case returnable_block: return Role::blocker;
        case returnable_detonate: return Role::mine;
        default: return Role::hazard;
    }
}

}  // namespace

Vec Thing::centre_after(double frames) const {
    // Past the bend it flies on straight at the speed it has reached. With an acceleration of 0.1
    // and 30 frames, that adds 0.1 * 20 * (30 - 10) = 40 px: 20 while bending and 20 after. Gems
    // fall under gravity, so theirs never ends.
    const double bent = role == Role::gem ? frames : std::min(frames, frames_of_bend);
    return centre + velocity * frames + acceleration * (bent * (frames - bent / 2));
}

void Field::look(double elapsed) {
    ++looks;
    interval = elapsed;
    things.clear();
    rays.clear();
    player_velocity = interval > 0 ? (player().position() - player_seen) * (1 / interval) : Vec{};
    player_seen = player().position();

    note_bullets();
    note_targets();
    for (o_drop& gem : each<o_drop>()) {
        Thing& thing = note(gem, is_exactly<o_drop_shield>(gem) ? Role::burden : Role::gem);
        if (thing.role == Role::burden) continue;
        thing.velocity = {gem.velocity.x / 2, gem.velocity.y};  // it slows down sideways
        thing.acceleration = {0, gem_gravity};
    }
    note_areas();

    // shot_value() follows a rising shot through this list and stops at what ends it, so the order
    // must be from the bottom up.
    std::ranges::stable_sort(things, std::greater{}, [](const Thing& thing) { return thing.centre.y; });
    std::erase_if(tracks, [&](const auto& entry) { return entry.second.seen != looks; });
}

Thing& Field::note(Instance& instance, Role role, Vec first_guess) {
    const Bounds box = instance.bounds();
    const Vec half{(box.right - box.left) / 2, (box.bottom - box.top) / 2};
    Thing thing{role, Vec{box.left, box.top} + half, half, first_guess, {}};

    Track& track = tracks[&instance];
    // The map goes by address, which a later instance may take over, so the Ref has to match too.
    // Without a usual measurement, first_guess stands.
    const bool measured = interval > 0 && track.instance.get() == &instance &&
                          distance(track.position, instance.position()) < max_speed * interval;
    if (measured) thing.velocity = (instance.position() - track.position) * (1 / interval);
    // Two measured velocities are needed, as a first guess would show up as a sudden bend.
    if (measured && track.measured && distance(thing.velocity, track.velocity) < max_acceleration * interval) {
        thing.acceleration = (thing.velocity - track.velocity) * (1 / interval);
    }
    track = {instance, looks, measured, instance.position(), thing.velocity};
    // The reference lasts only until the next note(), which may move the vector's contents.
    return things.emplace_back(thing);
}

void Field::note_bullets() {
    for (o_projectile& bullet : each<o_projectile>()) {
        if (bullet.from_player || !bullet.active_state) continue;
        Thing& thing = note(bullet, role_of(bullet), bullet.unit_vector * bullet.move_speed);
        thing.count = bullet.num;
        thing.weight = bullet.damage_rate;
        thing.explodes = bullet.obj_create_when_retured || thing.role == Role::hazard;
    }
}

void Field::note_targets() {
    for (o_boss_parent& unit : each<o_boss_parent>()) {
        if (unit.alpha <= 0 || unit.shape().kind == MaskShape::none || unit.x < 0) continue;
        Thing& thing = note(unit, Role::target);
        thing.health = unit.hp;
        // Parts other than the boss itself earn a bonus when they fall: 20 for a boss of 500.
        if (&unit != battle.boss_obj.get()) thing.bounty = usual_bounty * battle.boss_hp_max;
        for (const Tactics* tactics : all_tactics()) {
            if (tactics->wasted_on(unit)) thing.role = Role::wall;
        }
    }
    // The planet's own are turned out of its missiles' way instead.
    const bool planet = progress.chara_id == chara_earth;
    for (o_shield& shield : each<o_shield>()) {
        if (!shield.broken && !(planet && shield.parent.get() == &player())) {
            note(shield, shield.damageable ? Role::shield : Role::wall);
        }
    }
    for (const Tactics* tactics : all_tactics()) tactics->note_walls(*this);
}

void Field::note_areas() {
    for (o_damagearea& area : each<o_damagearea>()) {
        if (const auto* beam = dynamic_cast<const Beam*>(&area)) {
            if (!beam->active) continue;
            Track& track = tracks[&area];
            const bool measured = interval > 0 && track.instance.get() == &area;
            rays.push_back({beam->position(), beam->angle, measured ? (beam->angle - track.facing) / interval : 0});
            // Only the facing matters for a beam, so the other fields of its track go back to
            // their defaults.
            track = {.instance = area, .seen = looks, .facing = beam->angle};
        } else if (area.hittable_time > 0 && area.friendly_type == friendly_type_hostile) {
            note(area, Role::hazard);
        }
    }
}
