/*
 * Shields that circle round a followed object or keep a fixed offset from it, flash when their hp
 * changes and break when it runs out. The two player shields take their angle from the player on
 * each step and then let o_shield::step place them.
 */
#include "combat/shield.h"

#include "art/combat.h"
#include "audio/sounds.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/palette_list.h"
#include "engine/draw.h"

void o_shield::create() {
    create_spawn_effect(position());
    orig = position();
}

void o_shield::begin_step() {
    animation_speed = imgspeed * time_delta();
}

void o_shield::step() {
    // A reference that was set but is now empty means the followed object is gone, and the shield
    // goes too. One that follows nothing stays at orig.
    if (broken || (follow_obj.is_set() && !follow_obj)) return destroy();

    if (follow_obj) orig = follow_obj->position();
    move_to(orig + (roundable ? along(circular_dir, circular_length) : offset));
    if (roundable) circular_dir += spin_speed * time_delta();
    // Acted on in the next step, so a broken shield remains for one more draw.
    broken = at_most(hp, 0);
}

void o_shield::draw() {
    if (hp != hp_prev) damaged_flash = 5;
    hp_prev = hp;

    const Fog flash(above(damaged_flash, 0) ? std::optional(key_color_prim) : std::nullopt);
    draw_self();
    count_down(damaged_flash);
}

void o_shield::on_destroy() {
    create_spawn_effect(position());
    shake.add(1, 3);
    if (parent) --parent->shield_num;
    play_sound(sd_destroy_shield, 45, 0.9, 1);
}

void o_player_shield1::create() {
    o_shield::create();
    sprite = s_player_shield1;
    hp = player_shield_hp;
    circular_length = 40;
    damageable = false;
}

void o_player_shield1::step() {
    circular_dir = player().shield_circular_dir + circular_dir_offset;
    o_shield::step();
}

void o_earth_shield::create() {
    o_shield::create();
    sprite = s_earth_shield;
    hp = player_shield_hp;
    circular_length = 30;
    damageable = false;
}

void o_earth_shield::step() {
    // Refilled before the base step tests it, so damage does not add up.
    hp = 100;
    circular_dir = player().shield_circular_dir;
    o_shield::step();
}
