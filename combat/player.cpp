/*
 * Runs the player's character in battle: movement, firing, the sword, shields, healing and
 * drawing. What differs between characters comes from two tables and a few checks on the chosen
 * one. A step moves by the velocity left from the step before, reads the direction keys, runs the
 * state machine and then handles the fire button. Health, the power gauge, the shot cost and the
 * invulnerability time live in `battle`, and `create` has to fill in the first three before a step
 * reads them. `create` also spawns a separate box that follows the player and catches pickups.
 */
#include "combat/player.h"

#include <limits>

#include "art/characters.h"
#include "audio/sounds.h"
#include "combat/arena.h"
#include "combat/chain.h"
#include "combat/character_shots.h"
#include "combat/companions.h"
#include "combat/shield.h"
#include "core/battle_state.h"
#include "core/character_data.h"
#include "core/input_flags.h"
#include "core/layers.h"
#include "core/palette_list.h"
#include "engine/draw.h"

namespace {

struct Weapon {
    Kind<o_player_arrow> shot;
    Sprite look;  // the shot's, whose mask it wears
    Sprite pose;  // null: the idle look
    double shot_duration = 21;
    double muzzle_height = 8;
    double reload_time = 0;
    double look_scale = 1;
    double rise = std::numeric_limits<double>::infinity();  // px, before the shot turns back
};

// Indexed by `progress.chara_id`, so the rows must stay in the order of the character numbers. A
// row without a `reload_time` gets 0, which lets that character fire again while the pose is still
// showing.
constexpr std::array<Weapon, character_count> weapons{{
    {kind<o_alex_projectile>, s_alex_projectile, s_alex_shot},
    {.shot = kind<o_slime_projectile>, .look = s_slime_projectile, .rise = o_slime_projectile::rise},
    {kind<o_phantom_projectile>, s_phantom_projectile, s_phantom_shot},
    {kind<o_archer_projectile>, s_archer_projectile, s_archer_shot},
    {.shot = kind<o_missile_projectile>,
     .look = s_missile_projectile,
     .pose = s_missile_shot,
     .muzzle_height = 16,
     .reload_time = 40},
    {kind<o_tourmaline_projectile>, s_tourmaline_projectile, nullptr},
    {kind<o_missile_projectile>, s_missile_projectile, nullptr},
    {.shot = kind<o_king_projectile>,
     .look = s_king_projectile,
     .pose = s_king_shot,
     .shot_duration = 80,
     .look_scale = o_king_projectile::scale},
}};

constexpr double dash_distance = 18;
constexpr double planet_swing = level_width - 82;  // px to either side of the middle

const CharacterData& character() {
    return character_data[progress.chara_id];
}
const Weapon& weapon() {
    return weapons[progress.chara_id];
}
bool playing(Character chosen) {
    return progress.chara_id == chosen;
}

// Per step rather than per scaled frame, so the top speed is twice the acceleration.
double damped(double speed) {
    // Tested after halving, so a speed really reaches 0 instead of shrinking for ever: 0.3 becomes
    // 0.15, and then 0.
    return std::abs(speed / 2) < 0.1 ? 0 : speed / 2;
}

}  // namespace

void o_player::create() {
    const CharacterData& row = character();
    spawn<o_chainhigh_fire>(position(), layer::instance_back);
    sprite = row.sprite;
    mask = &arena::player_mask;

    auto& pickup_box = spawn<o_dropgetter>(position(), layer::instances);
    pickup_box.xscale = row.getter_xscale;
    pickup_box.yscale = row.getter_yscale;

    battle.forcus_point = battle.forcus_point_max = forcus_point_max_orig * row.forcus_rate;
    battle.hp = battle.hp_max = row.hp_max;
    // With a gauge of 100 and 5 shots to the gauge, a shot costs 20. `shot_cost_orig` keeps the
    // full price, because `step` halves the one in `battle` during a Break.
    battle.shot_cost = shot_cost_orig = battle.forcus_point_max / row.shots_per_gauge;
    battle.chain_combo_inc_rate = row.chain_inc_rate;
    battle.chain_combo_damage_rate = row.chain_damage_rate;
    battle.chain_high_dec_speed = row.chain_high_dec_speed;
    battle.control_held = false;

    if (playing(chara_earth)) {
        create_shield(kind<o_earth_shield>, position(), 0, 1, 0);
        // Takes the first slot, so that `gain_shield` passes over it when it looks for an empty
        // one.
        shield_slots.front() = list_shield.front();
    } else if (playing(chara_tourmaline)) {
        inst_ghost = spawn<o_ghost>(position(), depth + 1);
    } else if (playing(chara_king)) {
        inst_sword_col = spawn<o_king_sword_col>(position(), layer::instances);
        // Has to follow the filling of the gauge above. With nothing to pay for a shot, the fire
        // button swings the sword instead.
        battle.forcus_point = 0;
    }
}

// `pull_trigger` flips `sword_count` before the pose is looked up, so the first swing turns 1 into
// -1 and shows `s_king_attack2`; the next shows `s_king_attack1`.
Sprite o_player::get_state_data(int for_state) const {
    if (for_state == player_state_sword) return sword_count > 0 ? s_king_attack1 : s_king_attack2;
    return for_state == player_state_shot && weapon().pose ? weapon().pose : character().sprite;
}

void o_player::step() {
    // Comes before `steer`, so a key pressed now moves the player in the next step.
    move();
    if (!battle.boss_alive()) state = player_state_end;
    if (has_control()) steer();
    // Setting the state makes this condition false from then on, so the hit stop happens once. If
    // the boss is gone too, the state is already the end and there is no hit stop.
    if (state < player_state_end && !battle.player_alive()) {
        state = player_state_end;
        hit_stop(0.1, 5);
    }

    // Worked out from the original cost each time; halving `battle.shot_cost` itself would shrink
    // it further with every step.
    if (playing(chara_jasper)) battle.shot_cost = battle.in_break() ? shot_cost_orig / 2 : shot_cost_orig;
    if (playing(chara_earth)) {
        // At a `time_delta` of 1 a full swing takes 360 / 1.5 = 240 steps. As x is set outright,
        // it overrides whatever `move` did sideways.
        planet_time = wrap(planet_time + 1.5 * time_delta(), 360);
        x = level_width / 2 + sin_deg(planet_time) * planet_swing;
    }

    state_update();
    change_sprite_on_state();
    run_state();
    // Asked after `run_state`, which may have just given control back, so a press in that same
    // step still counts.
    if (has_control() && input.is_select_pressed) pull_trigger();

    // `shoot` sets 5 and this runs later in the same step, so at a `time_delta` of 1 the flash
    // comes in the fifth step, counting the shot's own. A new shot before then restarts the wait,
    // and the earlier flash is lost.
    if (above(shot_effect_count, 0)) {
        shot_effect_count -= time_delta();
        if (at_most(shot_effect_count, 0)) emit(part_sys_effects, part_gun_flash_s, {x + 4, y - 22});
    }
    shield_circular_dir = wrap(shield_circular_dir + time_delta(), 360);
}

bool o_player::has_control() const {
    return (state == player_state_ready || state == player_state_shot) && battle.controlable && !battle.control_held;
}

// The reload runs down only in the ready state, so the missile's 40 frames start after its
// 21-frame pose has ended.
bool o_player::can_shoot() const {
    return battle.can_afford_shot() && at_most(reload_time, 0);
}

// Tests the axes one after the other, so a wall on one side doesn't stop movement along it. A
// blocked move is dropped whole, not shortened to reach the wall, but its speed still decays.
void o_player::move() {
    if (velocity.x != 0 && !blocked({velocity.x, 0})) x += velocity.x;
    if (velocity.y != 0 && !blocked({0, velocity.y})) y += velocity.y;
    velocity = {damped(velocity.x), damped(velocity.y)};
}

// A player who has been enlarged into a wall can still walk out of it.
bool o_player::blocked(Vec offset) const {
    // A purely vertical offset leaves the distance equal, so it is tested against the walls. An
    // offset that ends nearer the middle skips the test, even one as long as a dash.
    const bool towards_middle = std::abs(x + offset.x - level_width / 2) < std::abs(x - level_width / 2);
    return !towards_middle && touching<o_wall_to_player>(*this, position() + offset);
}

void o_player::steer() {
    if (input.is_dpad_left) velocity.x -= character().move_speed * time_delta();
    if (input.is_dpad_right) velocity.x += character().move_speed * time_delta();

    // A dash sets the count to 20 and it must fall to 10 before the next. It doesn't run down
    // while the player is hidden, so the wait begins when the figure is drawn again. Blinking
    // after a hit holds dashes back in the same way.
    if (playing(chara_obsidian) && at_most(battle.damaged_blinking_count, 10)) {
        if (input.is_dpad_left_pressed) dash(-dash_distance, 0);
        if (input.is_dpad_right_pressed) dash(dash_distance, 10);
    }
    if (playing(chara_earth)) {
        if (input.is_dpad_left) shield_circular_dir = 130;
        if (input.is_dpad_right) shield_circular_dir = 50;
    }
}

void o_player::dash(double offset, double blink_phase) {
    // Before the move, so the effect marks the place that was left. A blocked dash stays there but
    // still hides the player and grants the blinking time.
    create_spawn_effect(position());
    if (!blocked({offset, 0})) x += offset;
    battle.damaged_blinking_count = 20;
    battle.damaged_blinking_count2 = blink_phase;
    state = player_state_dash;
}

void o_player::run_state() {
    const auto ready_after = [&](double frames) {
        if (above(state_count, frames)) state = player_state_ready;
    };

    switch (state) {
        case player_state_wait:
            if (battle.game_start) state = player_state_ready;
            break;
        case player_state_ready:
            count_down(reload_time);
            // Set in each ready step, over the state's own sprite, so the look follows both the
            // reload and the gauge.
            if (playing(chara_missileguy)) sprite = can_shoot() ? s_missile : s_missile_noammo;
            break;
        case player_state_dash: ready_after(4); break;
        case player_state_shot:
            hold_last_frame();
            ready_after(weapon().shot_duration);
            break;
        case player_state_sword:
            if (is_state_switched) play_sound(sd_slash, 50, 0.7, 0.9);
            hold_last_frame();
            ready_after(12);
            break;
        default: break;
    }
}

// A shot takes precedence: the king swings only when he can't fire. `inst_sword_col` is empty for
// the others, who get the refusal sound.
void o_player::pull_trigger() {
    if (can_shoot()) {
        shoot();
    } else if (inst_sword_col) {
        inst_sword_col->active_time = 2;
        sword_count = -sword_count;
        // Pressed in the very step in which the last swing ends, this is no change of state: the sword cuts, but the
        // pose and its sound don't begin again, and the pose ends in the next step.
        state = player_state_sword;
        play(sprite);
        imgspeed = 1;
    } else {
        play_sound(sd_nope2, 70, 1, 1.1);
    }
}

void o_player::shoot() {
    const double muzzle_y = y - weapon().muzzle_height;
    // The ghost fires from its own x at the player's muzzle height, and the pair costs a single
    // `shot_cost`.
    if (inst_ghost) spawn<o_ghost_projectile>({inst_ghost->x, muzzle_y}, layer::projectiles);
    weapon().shot.spawn({x, muzzle_y}, layer::projectiles);
    battle.forcus_point -= battle.shot_cost;
    reload_time = weapon().reload_time;

    // A shot during the pose starts the pose again, which the state clock wouldn't notice.
    state = player_state_shot;
    state_count = 0;
    play(sprite);
    imgspeed = 1;

    shot_effect_count = 5;
    play_sound(sd_shot_1, 70, 0.9, 1.1);
    play_sound(sd_shot_noise, 69, 0.9, 1.1);
}

ShotSweep o_player::shot_sweep() const {
    const Weapon& own = weapon();
    const Mask& box = own.look->mask;
    // The larger of the two scales, not their product: 1.5 and 2 give 2.
    const double scale = std::max(own.look_scale, battle.in_break() ? CharacterShot::break_scale : 1);
    // With y 200, muzzle height 8, rise 100, box top -5 and scale 2, the top is 200 - 8 - 100 - 10
    // = 82. The default infinite rise gives minus infinity. The width reads the right edge alone,
    // so it suits a mask centred on its origin.
    ShotSweep sweep{.half_width = box.right * scale, .top = y - own.muzzle_height - own.rise + box.top * scale};
    if (playing(chara_earth)) {
        sweep.left = level_width / 2 - planet_swing;
        sweep.right = level_width / 2 + planet_swing;
    } else {
        // The x at which the mask's edge touches the limit: a limit of 10 and a mask reaching to
        // -6 give 16.
        sweep.left = arena::player_left - arena::player_mask.left;
        sweep.right = arena::player_right - arena::player_mask.right;
    }
    return sweep;
}

void o_player::heal() {
    // Adds a whole point or nothing: 5.5 of 6 stays 5.5, though the sparkle still plays.
    if (at_most(battle.hp + 1, battle.hp_max)) ++battle.hp;
    sparkle();
}

void o_player::sparkle() {
    damaged_flash = 3;
    for (int i = 0; i < 10; ++i) emit(part_sys_effects, part_heal, scatter({x, y + 6}, {14, 0}));
    emit(part_sys_effects, part_flash_l, {x, y + 6});
    play_sound(sd_heal_1, 35, 1, 1.1);
}

void o_player::gain_shield() {
    if (shield_num >= shield_num_max) {
        const auto worn = std::ranges::find_if(
            shield_slots, [](Ref<o_shield> shield) { return shield && shield->hp < player_shield_hp; });
        if (worn != shield_slots.end()) (*worn)->hp = player_shield_hp;
        return;
    }

    const auto free = std::ranges::find_if(shield_slots, [](Ref<o_shield> shield) { return !shield; });
    if (free == shield_slots.end()) return;
    auto& shield = static_cast<o_player_shield1&>(create_shield_static(kind<o_player_shield1>, position()));
    // The angle belongs to the slot, so a new shield fills the gap that a lost one left: slot 3 of
    // 11 sits at about 98 degrees. The cast keeps the division from dropping the fraction.
    shield.circular_dir_offset = static_cast<double>(free - shield_slots.begin()) * 360 / shield_num_max;
    *free = shield;
    play_sound(sd_heal_1, 35, 1, 1.1);
}

// The invulnerability runs down here, so it stands still while a dash hides the player.
void o_player::draw() {
    if (state == player_state_dash) return;
    if (above(battle.damaged_blinking_count, 0)) return draw_blinking();

    if (break_is_showing()) {
        // Four copies, each a pixel off, make a rim. `glow` goes out of scope before `draw_figure`
        // is called.
        const Fog glow(key_color_prim);
        for (Vec side : {Vec{-1, 0}, Vec{1, 0}, Vec{0, -1}, Vec{0, 1}}) {
            draw_sprite(sprite, frame, position() + side, {.xscale = xscale, .yscale = yscale});
        }
    }
    draw_figure();
}

void o_player::draw_blinking() {
    double& blink = battle.damaged_blinking_count2;
    battle.damaged_blinking_count -= time_delta();
    count_down(blink);
    // Counting down by ones, the figure shows from 7 to 3 and is hidden at 2 and 1, then starts
    // over. A dash to the right starts at 10, so its first showing lasts longer.
    if (at_most(blink, 0)) blink = 7;
    if (at_least(blink, 3)) draw_self_outline();
}

void o_dropgetter::create() {
    mask = &arena::pickup_mask;
}

void o_dropgetter::end_step() {
    if (const o_player* owner = first<o_player>()) move_to(owner->position());
}
