/*
 * Runs a billiards fight as a series of racks. Setup clears the old furniture and lays out balls,
 * pockets and poles for the current stage_progress, then play waits until ball_num runs out.
 * finish_rack either sends the fight back to setup with the next stage or, after the last one,
 * empties the boss's health. The rack functions differ only in their layouts and place their balls
 * through put_ball, which keeps the count.
 */
#include "bosses/cuesports/cuesports.h"

#include "art/bosses/cuesports.h"
#include "art/combat.h"
#include "bosses/cuesports/balls.h"
#include "bosses/cuesports/table.h"
#include "combat/motion.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/achievements.h"
#include "core/battle_state.h"
#include "core/layers.h"

namespace {

// Falls on the player between racks.
class o_cuesports_heart : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_projectile_heart);
        create_heart();
        depth = -256;
        // The initializer below runs only on construction, so a heart whose create runs again
        // would otherwise start with its last fall speed.
        vy = 0;
    }

    void step() override {
        fall(y, vy, 0.09, 3);
        // The heart follows the player sideways, so only its fall decides when the two meet.
        x = player().x;
        if (at_least(y, 196)) projectile_destroy();
    }

    double vy = 0;
};

enum : Pool { pool_base, pool_jumper, pool_key, pool_wanderer, pool_hearts };

// Stages count from 0, so this means six racks. A further rack needs its own case in set_up_rack
// too: a stage without one would place no balls, and play would finish it at once.
constexpr int last_rack = 5;

template <class Piece>
void put(std::initializer_list<Vec> places) {
    for (const Vec at : places) spawn<Piece>(at, layer::instances);
}

template <class Piece>
void remove_all() {
    for (Piece& piece : each<Piece>()) piece.destroy();
}

void put_corner_pockets() {
    put<o_cuesports_goal>({{0, 8}, {143, 8}, {0, 198}, {143, 198}});
}

// One heart for each point of missing health, with a fraction counting as a whole one: 2.5 missing
// runs through 2.5, 1.5 and 0.5 and asks for three.
void drop_hearts() {
    for (double missing = battle.hp_max - battle.hp; above(missing, 0); --missing) {
        create_projectile_from_pool(player().position() - Vec{0, 100}, pool_hearts);
    }
}

}  // namespace

void o_cuesports::create() {
    boss_init(500);
    create_pool(pool_base, kind<o_cuesports_projectile0>, 10);
    create_pool(pool_jumper, kind<o_cuesports_projectile1>, 10);
    create_pool(pool_key, kind<o_cuesports_projectile2>, 1);
    create_pool(pool_wanderer, kind<o_cuesports_projectile3>, 10);
    create_pool(pool_hearts, kind<o_cuesports_heart>, 2);
    move_to({-8, -8});
}

void o_cuesports::step() {
    Boss::step();

    switch (state) {
        case boss_state_hidden: after(90, boss_state_intro); break;
        case boss_state_intro: after_game_start(cuesports_state_setup); break;
        case cuesports_state_setup:
            // The rack is laid in the same step that switches to play, so ball_num is already
            // above zero when the play case first tests it.
            if (after(90, cuesports_state_play)) set_up_rack();
            break;
        case cuesports_state_play:
            if (ball_num <= 0) finish_rack();
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent); break;
    }
}

void o_cuesports::move_to_results(Vec at) {
    Boss::move_to_results(at);
    play(s_cuesports_defeated);
}

void o_cuesports::set_up_rack() {
    // Only furniture needs clearing, since a rack ends when its ball count has run out.
    remove_all<o_cuesports_bumper>();
    remove_all<o_cuesports_goal>();
    remove_all<o_cuesports_pole>();
    if (stage_progress > 0) drop_hearts();

    // Must come before the rack functions, whose put_ball calls count up from here.
    ball_num = 0;
    switch (stage_progress) {
        case 0: rack_triangle(); break;
        case 1: rack_poles(); break;
        case 2: rack_jumpers(); break;
        case 3: rack_ring(); break;
        case 4: rack_moving_pocket(); break;
        case last_rack: rack_columns(); break;
    }
}

void o_cuesports::finish_rack() {
    if (stage_progress < last_rack) {
        // Moves on before setup runs, so that set_up_rack reads the new stage.
        ++stage_progress;
        state = cuesports_state_setup;
    } else {
        // Drops whatever health is left, so the end doesn't depend on the balls' damage adding up
        // to the full amount.
        battle.boss_hp = 0;
    }
}

// Each ball of a rack has to come through here. One created directly would be missing from
// ball_num, and the rack could end with it still on the table.
void o_cuesports::put_ball(Pool pool, Vec at) {
    create_projectile_from_pool_heartrate<Ball>(at, pool, no_hearts).parent = *this;
    ++ball_num;
}

void o_cuesports::rack_triangle() {
    for (const Vec at : {Vec{72, 120}, {62, 105}, {82, 105}, {52, 90}}) put_ball(pool_base, at);
    put_ball(pool_key, {72, 90});
    put_ball(pool_base, {92, 90});
    put_corner_pockets();
    put<o_cuesports_goal>({{0, 100}, {143, 100}});
}

void o_cuesports::rack_poles() {
    put_ball(pool_base, {30, 130});
    put_ball(pool_key, {114, 130});
    put<o_cuesports_goal>({{72, 16}});
    put<o_cuesports_pole>({{82, 110}, {62, 110}, {36, 60}, {108, 60}});
}

void o_cuesports::rack_jumpers() {
    put_ball(pool_key, {72, 86});
    for (const Vec at : {Vec{32, 86}, {52, 98}, {72, 110}, {92, 98}, {112, 86}}) put_ball(pool_jumper, at);
    put<o_cuesports_goal>({{72, 16}});
}

void o_cuesports::rack_ring() {
    constexpr Vec centre{72, 100};
    for (int angle = 0; angle < 360; angle += 120) put_ball(pool_wanderer, centre + along(angle, 30));
    put_ball(pool_key, centre);
    put_corner_pockets();
    // Steps of 40 degrees give nine poles, 20 pixels outside the balls and about 34 apart.
    for (int angle = 0; angle < 360; angle += 40) put<o_cuesports_pole_hp1>({centre + along(angle, 50)});
}

void o_cuesports::rack_moving_pocket() {
    constexpr Vec centre{72, 110};
    for (int angle = 0; angle < 360; angle += 72) put_ball(pool_wanderer, centre + along(angle, 40));
    put_ball(pool_key, centre);
    put<o_cuesports_goal_hor>({{72, 10}});
    // A row of poles 22 apart, between the pocket at y 10 and the ring of five balls, which
    // reaches up to about y 72.
    put<o_cuesports_pole_hp1>({{15, 40}, {37, 40}, {59, 40}, {81, 40}, {103, 40}, {125, 40}});
}

void o_cuesports::rack_columns() {
    for (const double column : {24, 48, 72, 96, 120}) {
        put_ball(column == 72 ? pool_key : pool_jumper, {column, 70});
        put_ball(pool_wanderer, {column, 110});
    }
    put<o_cuesports_goal>({{0, 10}, {143, 10}});
    // Stands between the key ball at y 70 and the wanderer at y 110 of the middle column.
    put<o_cuesports_pole>({{72, 100}});
}

// Only for a fight in which no key ball was pocketed while others of its rack were left.
void o_cuesports::post_results_achievements() const {
    if (key_balls_early == 0) post_achievement(ACV_POOL);
}
