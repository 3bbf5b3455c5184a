/*
 * Runs a boss that waits in a chooser state, picks one of three attacks and returns to the chooser
 * when the attack's time is up. Each step hovers first and then acts on the state, and the attacks
 * feed their patterns to bullet generators that draw on one pool. The generators keep their
 * progress in `bullet_hell_array0`, which is cleared at every pick so that an attack starts from
 * its beginning.
 */
#include "bosses/common/slimeguard.h"

#include "art/bosses/common.h"
#include "bosses/common/choosers.h"
#include "combat/pools.h"
#include "core/rooms.h"

namespace {

// Indexed by `Attack`, so both must keep the same order, with the wall last: `choose_attack` shuts
// it out by picking from the first two only.
constexpr std::array attacks{slimeguard_state_fans, slimeguard_state_picture, slimeguard_state_wall};

constexpr DrawnPicture slime_picture{R"(
    ..##..
    .#..#.
    #....#
    #....#
    .####.
)"};

// Its cycle outlasts the attack, so it comes once.
constexpr RingPattern slime_wall(Pool pool) {
    return {.radius = 24, .unit_range = 90, .num_per_1un = 10, .rotation = 270, .time_int = 300, .obj = pool};
}
constexpr FriendRoll one_wall_in_three{.rate = 0};

}  // namespace

void o_slimeguard_projectile1::create() {
    o_projectile::create();
    wear(s_slimeguard_projectile1, s_slimeguard_projectile1_friend);
    move_speed = 0.95;
    trail = {15};
    roll_friend();
}

void o_slimeguard::create() {
    report_for_duty(2000);
}

void o_slimeguard::report_for_duty(double health) {
    boss_init(health);
    create_pool(pool_slime, kind<o_slimeguard_projectile1>);
    set_hover({.length = 15, .speed = 1, .drop = 16});
}

Sprite o_slimeguard::get_state_data(int for_state) const {
    switch (for_state) {
        case slimeguard_state_fans:
        case slimeguard_state_picture:
        case slimeguard_state_wall: return s_slimeguard_attack;
        case boss_state_defeated: return s_slimeguard_defeated;
        default: return s_slimeguard;
    }
}

void o_slimeguard::step() {
    Boss::step();
    hover();
    run_state();
}

// A state not listed here does nothing, which leaves a descendant free to handle its own beside
// these.
void o_slimeguard::run_state() {
    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro: after(60, boss_state_chooser); break;
        case boss_state_chooser: choose_attack(); break;
        case slimeguard_state_fans:
            bullet_hell_generator(position(), slime_fans(pool_slime), bullet_hell_array0);
            after(400, boss_state_chooser);
            break;
        case slimeguard_state_picture:
            drop_pictures(60);
            // At one picture each 60 frames, about four come in this time.
            after(240, boss_state_chooser);
            break;
        case slimeguard_state_wall:
            bullet_hell_generator_friendunit(position(), slime_wall(pool_slime), bullet_hell_array0, one_wall_in_three);
            after(120, boss_state_chooser);
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::sounding); break;
    }
}

void o_slimeguard::choose_attack() {
    if (!elapsed(40)) return;
    // After a wall the count goes 0, 1, 2, so two other attacks must pass first. It also starts at
    // 0, so a fight never opens with a wall.
    const bool wall_allowed = turn_count >= 2;
    const int attack = pick_other(wall_allowed ? 3 : 2, pre_chosen);
    turn_count = attack == attack_wall ? 0 : turn_count + 1;
    state = attacks[attack];
    bullet_hell_array0 = {};
}

void o_slimeguard::drop_pictures(double period) {
    const double centre_x = rng.whole(40, level_width - 20);
    bullet_hell_generator_pixel(
        {centre_x, orig.y + 8},
        {.picture = slime_picture, .time_int = period, .int_1timing = 5, .spacing = 7, .obj = pool_slime},
        bullet_hell_array0);
}
