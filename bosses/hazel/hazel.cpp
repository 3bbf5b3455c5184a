/*
 * Runs the boss as a state machine, stepped once a frame, with two choosers. A chooser waits,
 * picks an attack and resets what that attack uses; the attack state then runs until it hands
 * control back to its chooser. Once boss_hp_at_most(0.8) holds, the taunt leads over to the second
 * chooser, whose attacks return to it and not to the first. Sweeps and rain both keep their timing
 * in bullet_hell_array0, so it is cleared whenever one of them begins.
 */
#include "bosses/hazel/hazel.h"

#include "art/bosses/common.h"
#include "art/bosses/hazel.h"
#include "bosses/common/choosers.h"
#include "bosses/hazel/bullets.h"
#include "combat/pools.h"
#include "core/music.h"
#include "core/rooms.h"

namespace {

enum : Pool { pool_strikes = 1, pool_arrows, pool_bombs, pool_rain };

constexpr SkyStrikes::Rules single_strikes{.pool = pool_strikes, .volleys = 8, .wait_duration = 55, .scatter = 6};
constexpr SkyStrikes::Rules double_strikes{.pool = pool_strikes,
                                           .volleys = 5,
                                           .wait_duration = 40,
                                           .scatter = 10,
                                           .column_count = 2,
                                           .hearts = false,
                                           .sight_in_last_aim = true};

// From one limit to the other is 60 degrees, which takes 30 frames at this speed and 20 at the
// dense sweep's.
constexpr o_hazel::ArrowSweep light_sweep{.turn_speed = 2, .arc = 7, .fewest = 1, .time_int = 5};
constexpr o_hazel::ArrowSweep dense_sweep{.turn_speed = 3, .arc = 8, .fewest = 2, .time_int = 4};
// Degrees, with 270 straight down, so the aim swings up to 30 to either side of that.
constexpr double sweep_min = 240;
constexpr double sweep_max = 300;

}  // namespace

void o_hazel::create() {
    boss_init(30000);
    create_pool(pool_strikes, kind<o_hazel_projectile1>);
    create_pool(pool_arrows, kind<o_hazel_projectile2>);
    create_pool(pool_bombs, kind<o_hazel_projectile3>, 10);
    create_pool(pool_rain, kind<o_hazel_projectile4>);
    set_hover({});
}

Sprite o_hazel::get_state_data(int for_state) const {
    switch (for_state) {
        case hazel_state_strike:
        case hazel_state_sweep:
        case hazel_state_bombs:
        case hazel_state_double_strike:
        case hazel_state_sweep2: return s_hazel_attack;
        case boss_state_defeated: return s_hazel_defeated;
        // The aiming states end up here too, so the attack picture comes only with the strike
        // itself.
        default: return s_hazel;
    }
}

void o_hazel::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, boss_state_chooser)) comment(Emoji::frowning);
            break;
        case boss_state_chooser: choose_attack(); break;
        // Aiming and striking hand over to each other. Only the aiming is given the chooser, so
        // the attack ends from there.
        case hazel_state_aim: strikes.aim(*this, hazel_state_strike, boss_state_chooser); break;
        case hazel_state_strike: strikes.strike(*this, hazel_state_aim); break;
        case hazel_state_sweep:
            sweep(light_sweep);
            after(140, boss_state_chooser);
            break;
        case hazel_state_bombs:
            drop_bomb_on_entry();
            rain();
            after(280, boss_state_chooser);
            break;

        case hazel_state_taunt:
            comment_on_entry(Emoji::pouting);
            after(120, hazel_state_chooser2);
            break;
        case hazel_state_chooser2: choose_harder_attack(); break;
        case hazel_state_double_aim: strikes.aim(*this, hazel_state_double_strike, hazel_state_chooser2); break;
        case hazel_state_double_strike: strikes.strike(*this, hazel_state_double_aim); break;
        case hazel_state_sweep2:
            sweep(dense_sweep);
            drop_bomb_on_entry();
            after(160, hazel_state_chooser2);
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::wide, Emoji::sad); break;
    }
    // Comes after the switch, so it overrides whatever state this frame has set and cuts an attack
    // short. States of the second phase must be numbered from the taunt's 49 up, or they would be
    // thrown back into the taunt.
    if (state < hazel_state_taunt && battle.boss_hp_at_most(0.8)) state = hazel_state_taunt;
}

void o_hazel::draw() {
    Boss::draw();
    switch (state) {
        case hazel_state_aim:
        case hazel_state_strike:
        case hazel_state_double_aim:
        case hazel_state_double_strike: strikes.draw_sights(); break;
    }
}

void o_hazel::choose_attack() {
    if (!elapsed(40)) return;
    switch (pick_other(3, pre_chosen)) {
        case 0:
            state = hazel_state_aim;
            strikes.begin(single_strikes);
            break;
        case 1: begin_sweep(hazel_state_sweep); break;
        case 2:
            state = hazel_state_bombs;
            bullet_hell_array0 = {};
            comment(Emoji::boring);
            break;
    }
}

void o_hazel::choose_harder_attack() {
    if (!elapsed(20)) return;
    // With two choices and the last one barred, the attacks take turns.
    if (pick_other(2, pre_chosen) == 0) {
        state = hazel_state_double_aim;
        strikes.begin(double_strikes);
    } else {
        begin_sweep(hazel_state_sweep2);
        comment(Emoji::angry);
    }
}

void o_hazel::begin_sweep(int sweep_state) {
    state = sweep_state;
    bullet_hell_array0 = {};
    shot_dir_center = rng.whole(sweep_min, sweep_max);
    shot_dir = rng.side();
}

void o_hazel::sweep(const ArrowSweep& arrows) {
    shot_dir_center += shot_dir * arrows.turn_speed * time_delta();
    if (above(shot_dir_center, sweep_max) || below(shot_dir_center, sweep_min)) {
        // An aim of 299 that turns by 2 reaches 301, is put back to 300 and goes on to 298.
        // Without the clamp, a short frame after a long one could leave it outside the limit and
        // flip the direction again.
        shot_dir_center = std::clamp(shot_dir_center, sweep_min, sweep_max);
        shot_dir = -shot_dir;
    }
    // Made anew each frame, so the number of arrows and the jitter of 2 degrees are rolled afresh
    // for every burst.
    const RingPattern burst{.radius = 26,
                            .unit_range = arrows.arc,
                            .num_per_1un = arrows.fewest + rng.whole(0, 2),
                            .rotation = shot_dir_center + rng.whole(-2, 2),
                            .time_int = arrows.time_int,
                            .obj = pool_arrows};
    bullet_hell_generator_friendunit(position(), burst, bullet_hell_array0, {s_hazel_projectile2_friend});
}

void o_hazel::drop_bomb_on_entry() {
    // Called on every frame of the state, so this test is what keeps it to one bomb.
    if (!is_state_switched) return;
    const double bomb_x = rng.whole(8, level_width - 8);
    create_projectile_from_pool_heartrate({bomb_x, y + 8}, pool_bombs, no_hearts);
}

void o_hazel::rain() {
    // Rolled once a cycle, so the arrows of one shower share a column and are friendly, or not, as
    // a group.
    if (bullet_hell_array0.cycle_over()) {
        shot_center = rng.whole(16, level_width - 16);
        friendly = group_roll(20);
    }
    // The generator only keeps the time here; the arrows are made below, on the frames it returns
    // true.
    if (!bullet_hell_generator_manual(40, 8, 2, bullet_hell_array0)) return;

    // The column is at least 16 px from either edge and an arrow strays 12 at most, so each starts
    // 4 px or more inside the field.
    for (int arrows = rng.whole(2, 3); arrows > 0; --arrows) {
        o_projectile& arrow = create_projectile_from_pool({shot_center + rng.whole(-12, 12), y + 8}, pool_rain);
        if (friendly) make_friend_or_heart(arrow);
    }
    sound_play_enemy_shot();
}
