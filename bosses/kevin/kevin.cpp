/*
 * Runs a boss with three attacks: falling pictures made of bullets, rings, and a drone that fights
 * alone until it is gone. The bullets, the drone and the patterns are all defined here and meet
 * through the pools: create() ties each pool to a kind of bullet, and a pattern names the pool it
 * draws on. choose_attack clears bullet_hell_array0, so that a pattern starts from its beginning
 * and not where the last one stopped.
 */
#include "bosses/kevin/kevin.h"

#include "art/bosses/common.h"
#include "art/bosses/kevin.h"
#include "bosses/common/choosers.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/rooms.h"

namespace {

// A crumb, which no attack fires.
class o_kevin_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_kevin_projectile1, s_kevin_projectile1_friend);
        move_speed = 1.2;
        spin_every(5);
        roll_friend();
    }
};

// A sugar lump: flies out, hangs in the air, then darts at the player.
class o_kevin_projectile2 : public o_projectile {
    enum class Flight { out, hanging, darting };

    void create() override {
        o_projectile::create();
        wear(s_kevin_projectile2, s_kevin_projectile2_friend);
        move_speed = 1.4;
        spin_every(9);
        roll_friend();
        // Also sets the time back to 0; without this a lump used again would start in the phase
        // its last flight ended in.
        enter(Flight::out);
    }

    void step() override {
        o_projectile::step();
        time += time_delta();
        // At 1.4 px a frame it has flown about 42 px by now.
        if (projectile_state == Flight::out && at_least(time, 30)) {
            // Without a direction it stands still although move_speed stays at 1.4, so aiming is
            // all it takes to set it off again.
            unit_vector = {};
            enter(Flight::hanging);
        } else if (projectile_state == Flight::hanging && at_least(time, 40)) {
            // Aims once, at where the player is now; moving away afterwards dodges it.
            aim_at(player().position());
            enter(Flight::darting);
        }
    }

    // Each phase has its own clock, so the 30 and 40 above are lengths of phases, not ages of the
    // bullet.
    void enter(Flight next) { projectile_state = next, time = 0; }

    Flight projectile_state = Flight::out;
    double time = 0;
};

class o_kevin_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_kevin_projectile3, s_kevin_projectile3_friend);
        move_speed = 1.2;
        spin_every(9);
        roll_friend();
    }
};

enum : Pool { pool_crumbs = 1, pool_sugar, pool_donuts };

enum : int { kevin_drone_state_sweep = 20, kevin_drone_state_rest = 21 };

// The drone: sweeps sugar over its head, from one side to the other.
class o_kevin_summoned1 : public Summon {
    void create() override {
        Summon::create();
        sprite = s_kevin_summoned1;
        hp = hp_prev = 10;
    }

    void step() override {
        Summon::step();

        switch (state) {
            case summon_state_new:
            case summon_state_arriving: arrive(); break;
            case summon_state_ready:
                // The sweep is set up on the frame the state changes, before its first shot is
                // due.
                if (after(30, kevin_drone_state_sweep)) start_sweep();
                break;
            case kevin_drone_state_sweep:
                bullet_hell_generator(position(), sweep, bullet_hell_array0);
                after(120, kevin_drone_state_rest);
                break;
            // Together with the 30 frames of the ready state, this leaves 140 frames between two
            // sweeps.
            case kevin_drone_state_rest: after(110, summon_state_ready); break;
            case boss_state_defeated: perish(8); break;
        }
    }

    void start_sweep() {
        const bool from_right = rng.one_in(2);
        // The sweep state lasts 120 frames, and 2 degrees a frame make 240 in that time: from -30
        // to 210, or from 210 back to -30. Changing the duration or the speed alone would make the
        // arc stop short or run on below the drone.
        sweep.rotation = from_right ? -30 : 210;
        sweep.spin_speed = from_right ? 2 : -2;
        bullet_hell_array0 = {};
    }

    RingPattern sweep{.radius = 4, .time_int = 13, .obj = pool_sugar};
};

constexpr std::array attacks{kevin_state_donut_rain, kevin_state_rings, kevin_state_drone};

constexpr DrawnPicture donut_picture{R"(
    .##.
    #..#
    .##.
)"};
constexpr PixelPattern donut_rain{
    .picture = donut_picture, .time_int = 60, .int_1timing = 6, .spacing = 10, .obj = pool_donuts};
constexpr RingPattern rings{.radius = 26,
                            .unit_num = 35,
                            .spin_speed = 1,
                            .time_int = 120,
                            .num_1timing = 2,
                            .int_1timing = 40,
                            .obj = pool_donuts};

constexpr Vec drone_post{level_width / 2.0, 80};

}  // namespace

void o_kevin::create() {
    boss_init(300);
    create_pool(pool_crumbs, kind<o_kevin_projectile1>);
    create_pool(pool_sugar, kind<o_kevin_projectile2>);
    create_pool(pool_donuts, kind<o_kevin_projectile3>);
    set_hover({.length = 32, .speed = 1.5, .drop = 24, .y_factor = 0.6});
}

Sprite o_kevin::get_state_data(int for_state) const {
    return for_state == boss_state_defeated ? s_kevin_defeated : s_kevin;
}

void o_kevin::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro: after_game_start(boss_state_chooser); break;
        case boss_state_chooser: choose_attack(); break;
        case kevin_state_donut_rain: rain_donuts(); break;
        case kevin_state_rings:
            bullet_hell_generator(position(), rings, bullet_hell_array0);
            after(200, boss_state_chooser);
            break;
        case kevin_state_drone:
            // There is no time limit: he waits until the drone is gone. The reference is therefore
            // set in the same frame as the state, or this test would end the attack at once.
            if (!summoned_obj_1) state = boss_state_chooser;
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent); break;
    }
}

void o_kevin::choose_attack() {
    if (!elapsed(40)) return;
    state = attacks[pick_other(attacks.size(), pre_chosen)];
    bullet_hell_array0 = {};
    // It starts at his height with the x of its post, so its way there is a vertical one.
    if (state == kevin_state_drone)
        summoned_obj_1 = summon<Summon>(kind<o_kevin_summoned1>, {drone_post.x, y}, drone_post);
}

void o_kevin::rain_donuts() {
    // The picture is four bullets wide at 10 px apart, so a margin of 40 keeps it inside the
    // field.
    const double centre_x = rng.whole(40, level_width - 40);
    // Uses orig.y and not y, since hovering moves y and would set the rows of one picture off from
    // different heights.
    bullet_hell_generator_pixel({centre_x, orig.y + 8}, donut_rain, bullet_hell_array0);
    after(220, boss_state_chooser);
}
