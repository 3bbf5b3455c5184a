/*
 * Sets up the characters' shots and moves those with a flight of their own. `load` runs the
 * parent's set-up, gives the picture and speed, and enlarges a shot fired during a Break. What
 * sets one shot apart is assigned after `load`, so that it isn't overwritten.
 */
#include "combat/character_shots.h"

#include "art/characters.h"
#include "combat/damage_area.h"
#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/easing.h"
#include "core/fonts.h"
#include "core/palette_list.h"
#include "core/progress.h"
#include "engine/random.h"

namespace {

constexpr bool spinning = true;
constexpr bool upright = false;

}  // namespace

void CharacterShot::load(Sprite look, double speed, bool spins) {
    o_player_arrow::create();
    wear(look);
    move_speed = speed;
    spinnable = spins;
    // Read once, at launch: a shot keeps its size and its `is_high` when the Break ends in
    // mid-flight.
    is_high = battle.in_break();
    if (is_high) set_scale(break_scale);
}

void o_alex_projectile::create() {
    load(s_alex_projectile, 3, spinning);
}

void o_slime_projectile::create() {
    load(s_slime_projectile, 0, spinning);
    spin_speed = 8;
    num = 1;
    start_y = y;
}

void o_slime_projectile::step() {
    constexpr double rise_frames = 60;
    constexpr double fall_frames = 65;

    CharacterShot::step();
    flight_time += time_delta();
    switch (flight) {
        case Flight::rising:
            // The time is capped so that the rise ends exactly 100 px up, even after a long frame.
            // Half the time, 30 frames, already brings it 87.5 px up.
            y = ease_out_cubic(std::min(flight_time, rise_frames), start_y, -rise, rise_frames);
            if (at_least(flight_time, rise_frames)) flight = Flight::turning;
            break;
        case Flight::turning:
            friendly_type = friendly_type_friend;
            from_player = false;
            flight = Flight::falling;
            flight_time = 0;
            // The fall is measured from where the rise ended. It covers 140 px, so the shot goes
            // 40 px below where it was fired.
            start_y = y;
            break;
        case Flight::falling:
            y = ease_in_cubic(flight_time, start_y, 140, fall_frames);
            if (at_least(flight_time, fall_frames)) destroy();
            break;
    }
}

void o_phantom_projectile::create() {
    load(s_phantom_projectile, 5, upright);
    frame = fx_rng.whole(0, last_frame());
    centre_x = x;
}

void o_phantom_projectile::step() {
    CharacterShot::step();
    if (!is_high) return;
    // `x` is worked out from the launch column and not added to, so the weave doesn't drift. A
    // cycle takes 360 / 30 = 12 frames, in which the amplitude grows from 3 to 11.4.
    x = centre_x + amplitude * sin_deg(weave_angle);
    weave_angle = wrap(weave_angle + 30 * time_delta(), 360);
    amplitude += 0.7 * time_delta();
}

void o_archer_projectile::create() {
    load(s_archer_projectile, 6, upright);
    damage = boss_data[progress.level_id].jasper_whole_damage ? 1 : 0.5;
    damage_rate = 2;
}

void o_missile_projectile::create() {
    load(s_missile_projectile, 0, upright);
    y -= 8;
    trail.period = 1;
    obj_create_when_retured = kind<o_missile_damagearea>;
}

void o_missile_projectile::step() {
    CharacterShot::step();
    if (above(wait_time, 0)) {
        wait_time -= time_delta();
    } else {
        // The speed starts at 0, so the missile hangs for 15 frames and has reached 2 after 10
        // more.
        move_speed += 0.2 * time_delta();
    }
}

void o_earth_projectile::create() {
    o_missile_projectile::create();
    // Only the picture is replaced: the missile's trail and blast stay.
    wear(s_earth_projectile);
}

void o_earth_projectile::step() {
    CharacterShot::step();  // NOLINT(bugprone-parent-virtual-call): without the missile's wait
    move_speed += 2;
}

void o_tourmaline_projectile::create() {
    load(s_tourmaline_projectile, 3, upright);
    frame = fx_rng.whole(0, last_frame());
}

void o_ghost_projectile::create() {
    load(s_ghost_projectile, 2, upright);
    frame = fx_rng.one_in(11) ? 1 : 0;
}

void o_king_projectile::create() {
    load(s_king_projectile, 1, spinning);
    damage = 100;
    // Set after `load`, so the size is 2 with or without a Break.
    set_scale(scale);
}

void o_thankyoufollower_1::draw() {
    // The colour is picked at every draw, so the text flickers between the two.
    draw_text(
        fo_velvetdrop_mid, txt, position(),
        {.color = fx_rng.pick({key_color_dark, key_color_prim}), .halign = HAlign::center, .valign = VAlign::middle});
}
