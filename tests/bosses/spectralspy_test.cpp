/*
 * Follows a teleporting boss through his attacks, mostly by measuring the distance between the
 * place where he vanishes and the place where he reappears. The fixture owns the battle and a
 * typed reference to its boss, so a test starts by waiting for an attack state and then steps from
 * one teleport to the next.
 */
#include "bosses/spectralspy/spectralspy.h"

#include <gtest/gtest.h>

#include "core/layers.h"
#include "tests/support/battle.h"

namespace {

struct SpectralSpy : testing::Test {
    Battle game{kind<o_spectralspy>};
    o_spectralspy& spy = game.boss<o_spectralspy>();

    // How far, along either axis, his next teleport takes him.
    double next_teleport() {
        // The start is read once he has vanished and the end in the first frame of another state.
        // The larger axis counts, so a hop of 16 across and 16 down measures 16, not 22.6.
        game.reach_state(spectralspy_state_vanished);
        const Vec from = spy.position();
        game.survive_until([&] { return spy.state != spectralspy_state_vanished; });
        return std::max(std::abs(spy.x - from.x), std::abs(spy.y - from.y));
    }
};

TEST_F(SpectralSpy, ASeriesIsFourBurstsWithAShortHopBeforeTheLast) {
    for (int series : {spectralspy_state_triple_fans, spectralspy_state_down_fans, spectralspy_state_stream}) {
        ASSERT_TRUE(game.reach_state(series, 30'000));
        // The first burst is under way when the loop begins, so three teleports make four bursts.
        // The limit of 16 applies to the third hop alone.
        for (int teleport = 1; teleport <= 3; ++teleport) {
            const double reach = next_teleport();
            EXPECT_EQ(spy.state, series);
            EXPECT_TRUE(teleport < 3 || reach <= 16) << reach;
        }
        EXPECT_TRUE(game.reach_state(spectralspy_state_rest, 200));
        next_teleport();
        EXPECT_EQ(spy.state, spectralspy_state_return);
    }
}

TEST_F(SpectralSpy, WhileHeAimsShotsPassAndTheSightFindsThePlayer) {
    ASSERT_TRUE(game.reach_state(spectralspy_state_aim, 30'000));
    player().x = 30;
    game.strike(spy, 10);
    EXPECT_EQ(battle.boss_hp, 500);
    // The arrow still exists because it passed through him. It is taken away so that it can't hit
    // anything once the aiming ends.
    first<o_player_arrow>()->destroy();

    game.survive_until([&] { return spy.state != spectralspy_state_aim; });
    EXPECT_NEAR(spy.x, 30, 0.2);
    EXPECT_EQ(spy.y, 44);
}

TEST_F(SpectralSpy, HeFiresFourRoundsOrThreePairsAndStaysNear) {
    for (auto [state, rounds] : {std::pair{spectralspy_state_snipe, 4}, {spectralspy_state_snipe_pairs, 6}}) {
        ASSERT_TRUE(game.reach_state(state, 30'000));
        // Shots from earlier attacks must not be counted. Three pairs make 6 projectiles, against
        // 4 for the single rounds.
        clear_enemy_bullets();
        game.reach_state(spectralspy_state_hold_pose);
        EXPECT_EQ(count_of<o_spectralspy_projectile2>(), rounds);
        EXPECT_LE(next_teleport(), 16);
    }
}

TEST_F(SpectralSpy, HeStandsInFrontOfTheResultsPanel) {
    battle.boss_hp = 0;
    ASSERT_TRUE(game.run_until([&] { return spy.result; }));
    game.run(2);
    EXPECT_EQ(spy.depth, layer::front);
}

}  // namespace
