/*
 * Moves the statues to their place, sways them about a common centre and has them drop a bullet
 * about every 120 frames. The last attack's pair also reports to the boss through parent: a fall
 * damages her and lowers summoned_num, which she reads to start her waves.
 */
#include "bosses/medusa/statues.h"

#include "art/bosses/medusa.h"
#include "bosses/medusa/medusa.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "combat/pools.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/rooms.h"

namespace {

constexpr Vec sway_centre{level_width / 2.0, 120};
constexpr double sway_radius = (level_width - 80) / 2.0;
constexpr double sliver_of_health = 20;

}  // namespace

void Statue::create() {
    Summon::create();
    circular_length = sway_radius;
    circular_dir_speed = 0.6;
    // The cosine gives the sideways place on the sway at start_dir: 90 is the middle, 45 about 0.7
    // of the radius to the right. join_sway starts from the same angle, so arrival and sway meet.
    dest = sway_centre + Vec{sway_radius * cos_deg(start_dir), 0};
}

void Statue::step() {
    Summon::step();
    hover();

    switch (state) {
        case summon_state_new:
        case summon_state_arriving:
            if (arrive()) join_sway();
            break;
        case summon_state_ready: after(120, medusa_statue_state_drop); break;
        case medusa_statue_state_drop:
            create_projectile_from_pool_heartrate({x, y + 8}, pool_id, 0.5).unit_vector = straight_down;
            state = summon_state_ready;
            break;
        case boss_state_defeated: perish(50); break;
    }
}

void Statue::join_sway() {
    orig = sway_centre;
    circular_dir = start_dir;
    on_arrival();
}

void o_medusa_summoned1::create() {
    Statue::create();
    sprite = s_medusa_summoned1;
    hp = hp_prev = 400;
}

void o_medusa_summoned2::create() {
    Statue::create();
    sprite = s_medusa_summoned2;
    hp = hp_prev = 200;
}

void o_medusa_summoned2::step() {
    Statue::step();
    if (state == boss_state_defeated && is_state_switched) make_farewell(*this, Emoji::halo);
}

void o_medusa_summoned2::on_destroy() {
    create_spawn_effect(position());
    // Read before the count goes down, or the first fall would pass for the second. From 160
    // health, the first deals 80 and the second 60, which leaves 20.
    const bool twin_stands = parent && parent->summoned_num > 1;
    damage_to_boss(twin_stands ? battle.boss_hp / 2 : battle.boss_hp - sliver_of_health, *this, this);
    if (parent) --parent->summoned_num;
    shake.set(2, 6);
    wreck_smoke(position());
    create_gem(8, position());
}
