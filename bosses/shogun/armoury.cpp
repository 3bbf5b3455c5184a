/*
 * Sets up the shogun's star, weapon and shield, and carries a weapon from its first state to its
 * end. A defeated weapon charges the boss at once, then breaks up and is destroyed 5 frames later.
 */
#include "bosses/shogun/armoury.h"

#include "art/bosses/common.h"
#include "art/bosses/shogun.h"
#include "bosses/common/summon.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "core/battle_state.h"
#include "core/camera.h"

void o_shogun_projectile1::create() {
    o_projectile::create();
    wear(s_shogun_projectile1, s_fontaine_projectile4_friend);
    move_speed = 2;
    trail = {15};
    roll_friend();
}

void pay_for_weapon(o_boss_parent& weapon, double fraction) {
    // With a full health of 10,000, a fraction of 0.09 takes 900.
    damage_to_boss(fraction * battle.boss_hp_max, weapon, &weapon);
    create_gem(10, weapon.position());
}

void shatter_weapon(Vec at, int throws, int pickups) {
    wreck_smoke(at);
    hit_stop(0.1, 3);
    shake.set(4, 10);
    for (int i = 0; i < throws; ++i) create_drop_shield(pickups, at);
}

void WeaponPart::part_init(Sprite look, const Worth& its_worth, int idle_state) {
    o_summoned_parent::create();
    sprite = look;
    worth = its_worth;
    // A share of the boss's full health, so boss_hp_max has to be set before a part is made.
    hp = hp_prev = worth.health * battle.boss_hp_max;
    first_state = idle_state;
}

void WeaponPart::step() {
    o_summoned_parent::step();
    if (state == summon_state_new) state = first_state;
    if (state != boss_state_defeated) return;

    // True only in the first step of the defeat, so the boss pays once although this state lasts
    // several steps.
    if (is_state_switched) pay_for_weapon(*this, worth.cost);
    if (!elapsed(5)) return;
    shatter_weapon(position(), worth.throws, worth.pickups);
    destroy();
}

void o_shogun_weapon::create() {
    part_init(s_shogun_weapon, {.health = 0.09, .cost = 0.09, .throws = 3, .pickups = 1}, summon_state_ready);
}

void o_shogun_shield1::create() {
    o_shield::create();
    sprite = s_shogun_shield1;
    follow = roundable = false;
}
