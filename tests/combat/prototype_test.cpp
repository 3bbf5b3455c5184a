/*
 * Runs the prototype's objects inside the ordinary Sandbox, first all together at several frame
 * rates and then one at a time through their state machines. The single scenes wait for a state
 * with run_until and count exact frames from there, so they depend on when a state is entered as
 * well as on what it does.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/prototype/boss.h"
#include "combat/prototype/enemies.h"
#include "combat/prototype/players.h"
#include "combat/prototype/shots.h"
#include "core/layers.h"
#include "tests/support/battle.h"

namespace {

constexpr Vec middle{72, 120};

template <class T, class... Args>
T& place(Vec at, Args&... args) {
    return spawn<T>(at, layer::instances, args...);
}

// The mouse and the fingers share the window's pixels.
void point_mouse_at(Harness& game, Vec at) {
    game.touch(at);
    game.lift();
    devices.mouse.position = devices.touches[0].position;
}

TEST(Prototype, EveryObjectRunsInARoomAtAnyPace) {
    for (const double frames_a_step : {0.4, 1.0, 4.0}) {
        Sandbox game;
        game.options.frame_length = frames_a_step / 60;
        // The flag is global and may still be set from the previous pace, which would make the
        // last check pass without a shot.
        is_projectile_shot = false;
        for (const Kind<Instance> object : std::initializer_list<Kind<Instance>>{
                 kind<o_entity>, kind<o_enemy>, kind<o_target>, kind<o_shooter>, kind<o_shooter_bullet>,
                 kind<o_zako_explosion>, kind<o_zako_explosion_debri>, kind<o_block>, kind<object23>, kind<o_dynamic>,
                 kind<o_player2>, kind<o_projectile_return>}) {
            object.spawn({rng.real(20, 124), rng.real(90, 150)}, layer::instances);
        }
        auto& walker = place<o_player1>(middle);
        place<o_player_block_col>(middle, walker);
        // Needs the explosion that the loop above has spawned, so it must come after it.
        place<o_projectile_trail>(middle, *first<o_zako_explosion>());

        for (int click = 0; click < 10; ++click) {
            // Alternates 100 frames held with 100 released, so that objects that react to the
            // mouse see both edges.
            devices.mouse.contact.set(click % 2 == 0);
            game.survive(100);
        }
        for (const Instance& instance : each<Instance>()) {
            // The sum stops being finite if either coordinate does, as infinities of opposite sign
            // add up to NaN.
            EXPECT_TRUE(std::isfinite(instance.x + instance.y)) << class_name(instance);
        }
        EXPECT_EQ(count_of<o_zako_explosion>() + count_of<o_zako_explosion_debri>() + count_of<o_projectile_trail>() +
                      count_of<o_projectile_return>(),
                  0);
        EXPECT_TRUE(is_projectile_shot);
    }
}

TEST(Prototype, AnEntityAgainstAWallKeepsFalling) {
    Sandbox game;
    auto& body = place<o_player1>(middle);
    // Leaves a gap of 1 to the wall, less than the 5 the body would move in the next step.
    body.x += level_width - body.bounds().right - 1;
    const Vec start = body.position();
    body.velocity = {5, 1};
    game.run(1);
    EXPECT_EQ(body.x, start.x);
    EXPECT_DOUBLE_EQ(body.velocity.x, 5 * 0.8 * 0.8) << "the wall's friction, then the air's";
    // The fall gains 0.08 before the body moves, so a speed of 1 already carries it 1.08 in this
    // step.
    EXPECT_DOUBLE_EQ(body.y, start.y + 1.08);
}

TEST(Prototype, ATargetChasesSwellsAndBursts) {
    Sandbox game;
    const Ref target = place<o_target>(middle);
    ASSERT_TRUE(game.run_until([&] { return target->state == target_state_swell; }));
    EXPECT_NEAR(gap_between(*target, player()), 15, 0.3);

    game.run(42);
    // The target is invisible once it has burst but stays in play for 11 more frames, so being
    // transparent is not the same as being gone.
    EXPECT_EQ(target->alpha, 0);
    EXPECT_EQ(count_of<o_zako_explosion>(), 1);
    game.run(10);
    EXPECT_TRUE(target);
    game.run(1);
    EXPECT_FALSE(target);
}

TEST(Prototype, AChargedBoomerangFliesOutAndFreesItsThrower) {
    Sandbox game;
    auto& thrower = place<o_player2>(middle);
    // Placing the thrower also brings its boomerang into play, and the same object goes through
    // the whole flight.
    const auto& boomerang = *first<o_projectile_returnable>();
    // Aims straight up, so that the throw and its recoil both show in y alone.
    point_mouse_at(game, {72, 0});
    devices.mouse.contact.set(true);
    ASSERT_TRUE(game.run_until([&] { return thrower.charge_level == 2; }, 60));
    EXPECT_LT(game_clock.time_mod, 1);

    devices.mouse.contact.set(false);
    game.run(1);
    EXPECT_EQ(thrower.state, aimer_state_shot_out);
    EXPECT_GT(thrower.velocity.y, 3) << "the recoil";
    const double launched_from = boomerang.y;
    game.run(1);
    // The first full step of flight covers 12 upwards.
    EXPECT_NEAR(launched_from - boomerang.y, 12, 0.01);

    ASSERT_TRUE(game.run_until([&] { return boomerang.state == boomerang_state_returning; }, 60));
    // The thrower is not ready again until the boomerang has come back to the hand.
    EXPECT_TRUE(game.run_until([&] { return thrower.state == aimer_state_ready; }, 300));
    EXPECT_EQ(boomerang.state, boomerang_state_held);
}

TEST(Prototype, TheBossRunsItsFourPatternsAndFallsToThreeHits) {
    Sandbox game;
    // The Sandbox brings a boss of its own, which must go before the prototype's takes its place.
    game.boss().destroy();
    auto& boss = place<o_boss>(arena::boss_start);

    std::set<int> patterns;
    EXPECT_TRUE(game.survive_until(
        [&] {
            // A pattern counts only if its bullets are seen while its state is on, so entering the
            // state without firing is not enough.
            if (boss.state >= prototype_boss_state_first_pattern && first<o_shooter_bullet>())
                patterns.insert(boss.state);
            return patterns == std::set{20, 21, 22, 23};
        },
        20'000));

    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_NE(boss.state, boss_state_defeated);
        boss.state = boss_state_hidden;  // holds its fire, so that the shot captures nothing
        clear_enemy_bullets();
        game.strike(boss, 1);
    }
    // The strike takes the last health, but the change to the defeated state shows a step later.
    game.run(1);
    EXPECT_EQ(boss.state, boss_state_defeated);
}

}  // namespace
