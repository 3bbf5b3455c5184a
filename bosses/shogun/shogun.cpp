/*
 * Runs the boss as a state machine in which one number carries both the stance and the place
 * within it. The chooser draws a stance and refills the weapon's health, hold_stance() cycles
 * through that stance's patterns and pauses, and damage that empties the weapon sends him back to
 * the chooser. The bullets come from begin_pattern() and the fire methods.
 */
#include "bosses/shogun/shogun.h"

#include "art/bosses/shogun.h"
#include "bosses/shogun/armoury.h"
#include "combat/pools.h"

namespace {

constexpr int states_in_stance = 6;
constexpr double pattern_length = 360;
constexpr double pause_length = 90;

// The last digit must be 0 to 5, so 43 is in a stance, while 46 and the rearm state 11 are not.
constexpr bool in_stance(int state) {
    return state >= shogun_state_spirals && state <= shogun_state_last_pause && state % 10 < states_in_stance;
}
constexpr int stance_of(int state) {
    return state - state % 10;
}
// Parity of the whole state is enough because the stance codes are even: 43 is place 3, a pause.
constexpr bool is_pause(int state) {
    return state % 2 == 1;
}

}  // namespace

Sprite shogun_look(int state) {
    if (!in_stance(state)) return s_shogun;
    if (stance_of(state) == shogun_state_scissors || stance_of(state) == shogun_state_fans) {
        return is_pause(state) ? s_shogun_fan_rest : s_shogun_fan;
    }
    return is_pause(state) ? s_shogun_sword_rest : s_shogun_sword;
}

// Standing, he is taller than the panel and would hide his name, so there he lies down.
void o_shogun::move_to_results(Vec at) {
    Boss::move_to_results(at + Vec{0, 4});
    play(s_shogun_defeated);
}

void o_shogun::create() {
    boss_init(50'000);
    create_pool(shogun_pool, kind<o_shogun_projectile1>);
    y += 12;
}

void o_shogun::step() {
    Boss::step();
    // The chooser below still sees the broken state's count, so it waits only after an early break.
    if (in_stance(state) && at_most(weapon_hp, 0)) break_weapon();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, boss_state_chooser)) comment(Emoji::smile);
            break;
        case boss_state_chooser:
            if (elapsed(30)) choose_stance();
            break;
        case shogun_state_rearm: after(120, next_state); break;
        case boss_state_defeated: smoulder(DefeatSmoke::sounding, Emoji::pensive); break;
        default: hold_stance(); break;
    }
}

// next_state is 0 only before the first choice, so he opens without rearming; later the new stance
// waits there through the 120 frames of rearming. The weapon is refilled at once, so hits taken
// meanwhile already count against it, though it can't break until the stance begins.
void o_shogun::choose_stance() {
    const bool opening = next_state == 0;
    next_state = list_order.next();
    weapon_hp = 0.9 * battle.boss_hp_max;
    state = opening ? next_state : shogun_state_rearm;
}

void o_shogun::break_weapon() {
    state = boss_state_chooser;
    pay_for_weapon(*this, 0.05);
    shatter_weapon(position());
    comment(Emoji::confounded);
}

void o_shogun::hold_stance() {
    const int stance = stance_of(state);
    const int place = state - stance;
    // Place 5 wraps to 0, so 45 leads back to 40 and the stance repeats.
    const int next = stance + (place + 1) % states_in_stance;
    if (is_pause(state)) {
        after(pause_length, next);
        return;
    }

    const int tier = place / 2;
    // Only on the pattern's first step: another call would clear the timers and draw a new
    // rotation midway.
    if (is_state_switched) begin_pattern(stance, tier);
    switch (stance) {
        case shogun_state_spirals: fire_spirals(tier); break;
        case shogun_state_lattice: fire_lattice(tier); break;
        case shogun_state_scissors: fire_scissors(tier); break;
        case shogun_state_steps: fire_steps(tier); break;
        case shogun_state_fans: fire_fans(tier); break;
    }
    after(pattern_length, next);
}
