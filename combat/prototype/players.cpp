/*
 * Two aiming players, their arms and a block-breaking probe. Holding the aim button charges a
 * shot, slows the game clock and drains the shared power gauge; releasing it fires and throws the
 * player back. Both players build on Aimer, but run their steps in their own order and on
 * different clocks. The state links the parts: the front arm picks its picture by it, and an
 * o_player2 can charge again only once it is back at ready, which the returning boomerang sets.
 */
#include "combat/prototype/players.h"

#include "art/particles.h"
#include "art/prototype.h"
#include "combat/projectile.h"
#include "combat/prototype/shots.h"
#include "core/battle_state.h"
#include "core/input_flags.h"
#include "core/layers.h"
#include "engine/surface.h"

namespace {

constexpr double aiming_rotation_speed = 28;  // degrees a frame
constexpr double stick_dead_zone = 0.4;

constexpr ParticleType fire(Color color) {
    return {.sprite = s_part_disk,
            .size = {0.06, 0.05, -0.0012, 0.01},
            .direction = {60, 120},
            .speed = {-0.01, 0.01, 0, 0.2},
            .life = {16, 20},
            .color = color,
            .gravity = 0.08,
            .gravity_direction = 90};
}
constexpr std::array fire_by_level{fire(rgb(0xFF0000)), fire(rgb(0xFFFF00))};

// Charging sets the slow motion, which would undo a pause.
bool paused() {
    return game_clock.time_mod == 0;
}

bool has_power() {
    return above(battle.forcus_point, 0);
}

}  // namespace

void Aimer::create() {
    // This has to come first, since it resets hp and break_block to their defaults.
    o_entity::create();
    sprite = s_player_right;
    hp = 3;
    break_block = true;
    spawn<o_player_frontarm>(position(), depth - 1, *this);
    spawn<o_player_backarm>(position(), depth + 1, *this);
    fire_system = spawn<ParticleSystem>({}, depth - 2);
}

void Aimer::on_destroy() {
    // The arms notice by themselves that their owner is gone, but the particle system has to be
    // destroyed here.
    if (fire_system) fire_system->destroy();
    // The slow motion belongs to the whole game and would outlast a player who is destroyed while
    // charging.
    if (state == aimer_state_charging) restore_time();
}

Button Aimer::aim_button() {
    if (input.gp < 0) return devices.mouse.contact;
    return {.held = input.is_select, .released = input.is_select_released};
}

void Aimer::take_aim() {
    if (input.gp < 0) {
        target_dir = direction_to(position(), window_to_room(devices.mouse.position));
        return;
    }
    const Vec stick = devices.pads.at(input.gp).stick;
    // Inside the dead zone the old target stays, so letting go of the stick does not swing the aim
    // round.
    if (std::max(std::abs(stick.x), std::abs(stick.y)) > stick_dead_zone) target_dir = direction_to({}, stick);
}

void Aimer::turn(double frames) {
    battle.aiming_dir = turned_towards(battle.aiming_dir, target_dir, aiming_rotation_speed * frames);
    // The player faces left only within 67.5 degrees of straight left, so an aim of 100 degrees
    // still faces right.
    xscale = battle.aiming_dir >= 112.5 && battle.aiming_dir < 247.5 ? -1 : 1;
}

void Aimer::slow_time() {
    // The clock drops to 0.2 at first and eases up to 0.6 the longer the charge lasts;
    // restore_time puts the start value back for the next one.
    game_clock.time_mod = slow_time_scaler;
    slow_time_scaler = std::min(slow_time_scaler + 0.01 * time_delta(), slow_time_scaler_max);
}

void Aimer::restore_time() {
    game_clock.time_mod = 1;
    slow_time_scaler = slow_time_scaler_default;
}

void Aimer::update_charge_level(double first, double second) {
    // The level has to stay within 0 to 2, as it picks from two fire colours here and from three
    // recoil forces in throw_boomerang. A charge exactly on a threshold has not passed it.
    charge_level = above(charge_count, second) ? 2 : above(charge_count, first) ? 1 : 0;
    if (charge_level > 0) emit(fire_system, fire_by_level[charge_level - 1], scatter({x + 3, y - 2}, {1, 1}));
}

void Aimer::start_recoil() {
    invalid_grav_count = 18;
    after_recoil = 5;
}

void Aimer::update_recoil() {
    // Overwrites the flag on each call, so whatever else wants the player weightless must set it
    // afterwards, as o_player2::charge does.
    invalid_grav = above(invalid_grav_count, 0);
    count_down(invalid_grav_count);
}

void Aimer::end_step() {
    if (fire_system && !paused()) fire_system->update();
}

void o_player2::create() {
    Aimer::create();
    blend = skin_color;
    boomerang = spawn<o_projectile_returnable>(position(), depth + 10, *this);
}

void o_player2::step() {
    if (paused()) return;
    // Turning, charging and the drain run on this delta, so that the slow motion they go with does
    // not slow them too.
    const double unslowed = display_delta();

    entity_update();
    state_update();
    take_aim();
    if (state != aimer_state_charging) add_power(0.5 * time_delta());
    turn(unslowed);
    update_recoil();

    if (state == aimer_state_charging) {
        charge(unslowed);
        // Rather than the release itself, which a pause would swallow.
        if (!aim_button().held) throw_boomerang();
    } else if (state == aimer_state_ready && has_power() && aim_button().held) {
        state = aimer_state_charging;
    }
}

void o_player2::charge(double frames) {
    charge_count += frames;
    update_charge_level(12, 24);
    invalid_grav = true;
    slow_time();
    add_power(-1.5 * frames);
    // Out of power, the charge goes on at normal speed until the button is released. As slow_time
    // runs again on each step, this has to undo it each time.
    if (!has_power()) restore_time();
}

void o_player2::throw_boomerang() {
    constexpr std::array recoil_force{1.2, 1.8, 3.0};

    restore_time();
    state = aimer_state_shot_out;
    // The level goes to the boomerang and into the recoil before it is cleared at the end.
    if (boomerang) boomerang->launch(position() + along(battle.aiming_dir, 10), charge_level);

    velocity = along(battle.aiming_dir, -recoil_force[charge_level]);
    velocity.y *= 1.1;
    // Gravity acts once more in the next entity_update, before update_recoil turns it off for the
    // recoil.
    invalid_grav = false;
    start_recoil();
    charge_count = charge_level = 0;
}

void o_player1::step() {
    if (paused()) return;

    entity_update();
    velocity.x += input.is_D - input.is_A;
    if (state == aimer_state_ready) take_aim();

    const Button button = aim_button();
    const bool may_aim = !cannot_aim && !is_projectile_shot;
    const bool aiming = may_aim && has_power() && button.held;
    if (aiming) {
        charge();
    } else {
        charge_count = 0;
        if (is_projectile_shot) state = aimer_state_shot_out;
    }
    if (button.released && may_aim) shoot();
    // After the power has run out, letting go of the button fires nothing and only unlocks the
    // aim.
    if (button.released && !may_aim) cannot_aim = false;

    if (!aiming && !cannot_aim) add_power(0.1 * time_delta());
    turn(time_delta());
    update_recoil();
    // Runs last so that shoot still sees the level of the step before: by then the release has
    // already set charge_count to 0.
    update_charge_level(30, 60);
}

void o_player1::charge() {
    state = aimer_state_charging;
    charge_count += 10 * time_delta();
    slow_time();
    add_power(-2.5 * time_delta());
    if (has_power()) return;
    // Without this lock the gauge would refill a little while the button is down, and the charge
    // would start again at once.
    cannot_aim = true;
    game_clock.time_mod = 1;
}

void o_player1::shoot() {
    constexpr double recoil_force = 5;
    constexpr double recoil_rate = 3;

    restore_time();
    // A bare projectile has neither a look nor a heading: the recoil is all there is to this shot.
    spawn<o_projectile>(position() + along(battle.aiming_dir, 6), layer::instances).facing = battle.aiming_dir;
    is_projectile_shot = true;

    // Levels 0, 1 and 2 kick with 5, 6.67 and 8.33. The kick adds to the walking speed, but
    // replaces the vertical speed, so a fall does not weaken it.
    const Vec kick = along(battle.aiming_dir, -recoil_force * (recoil_rate + charge_level) / recoil_rate);
    velocity = {velocity.x + kick.x, kick.y};
    start_recoil();
}

void o_player_backarm::create() {
    sprite = s_player_backarm;
}

void o_player_backarm::follow() {
    move_to(parent->position());
    facing = battle.aiming_dir;
}

void o_player_frontarm::create() {
    sprite = s_player_frontarm;
    // The picture stands for the owner's state, so it must not advance by itself.
    animation_speed = 0;
    blend = skin_color;
}

void o_player_frontarm::follow() {
    o_player_backarm::follow();
    frame = parent->state == aimer_state_shot_out ? 2 : parent->state == aimer_state_charging ? 1 : 0;
}

void o_player_block_col::meetings() {
    meet<o_block>([&](o_block& block) {
        // Each block met loses a point on each step of contact, and the owner is stopped every
        // time.
        --block.hp;
        if (parent) parent->velocity = {};
    });
}
