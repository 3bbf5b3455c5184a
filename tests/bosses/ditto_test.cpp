/*
 * Checks o_ditto's choice of moves and three of the moves themselves. Tests either wait for a move
 * to come up or write its waiting state into the boss after he has reached the chooser. Health
 * starts at 2000, and the damage checks count down from there.
 */
#include "bosses/ditto/ditto.h"

#include <gtest/gtest.h>

#include <set>

#include "bosses/common/tennis_ball.h"
#include "combat/cluster.h"
#include "core/layers.h"
#include "tests/support/battle.h"

namespace {

TEST(Ditto, EachPassShowsEveryMoveOnce) {
    Battle game(kind<o_ditto>);
    for (int pass = 0; pass < 2; ++pass) {
        std::set<int> moves;
        // There are as many picks as moves, so a repeat would leave another move out and the sets
        // would differ. The second pass shows that the list starts afresh.
        for (std::size_t i = 0; i < ditto_moves.size(); ++i) {
            ASSERT_TRUE(game.reach_state(boss_state_chooser));
            // Waiting for the chooser to end yields the picked move, and keeps the next
            // reach_state from stopping at the same visit.
            game.survive_until([&] { return game.boss().state != boss_state_chooser; });
            moves.insert(game.boss().state);
        }
        EXPECT_EQ(moves, std::set<int>(ditto_moves.begin(), ditto_moves.end()));
    }
}

TEST(Ditto, CannotBeStruckWhileUnseen) {
    Battle game(kind<o_ditto>);
    game.reach_state(boss_state_chooser);
    game.boss().state = ditto_state_spy_wait;
    ASSERT_TRUE(game.reach_state(ditto_state_spy_sight));
    game.survive(1);

    game.strike(game.boss(), 100);
    // The strike is made early in the sight state, yet health is still full at count 79; the 100
    // points go within the next five frames.
    ASSERT_TRUE(game.survive_until([&] { return game.boss().state_count >= 79; }));
    EXPECT_EQ(battle.boss_hp, 2000);
    game.survive(5);
    EXPECT_EQ(battle.boss_hp, 1900) << "the waiting shot finds him as he returns";
}

TEST(Ditto, HisMarshmallowsClustersCarryRealRiders) {
    Battle game(kind<o_ditto>);
    // Nothing forces this move, so the limit must leave time for his own picks to reach it.
    ASSERT_TRUE(game.survive_until([] { return first<o_projectile_cluster>() != nullptr; }, 30'000));
    const o_projectile_cluster& carrier = *first<o_projectile_cluster>();
    game.survive(1);

    int riders = 0;
    for (const o_projectile_cluster_child& rider : each<o_projectile_cluster_child>()) {
        riders += rider.parent.get() == &carrier && distance(rider.position(), carrier.position()) < 30;
    }
    EXPECT_EQ(riders, 8);
}

TEST(Ditto, AReturnedServeCostsHimATenth) {
    Battle game(kind<o_ditto>);
    game.reach_state(boss_state_chooser);
    game.boss().state = ditto_state_serve_wait;
    ASSERT_TRUE(game.survive_until([] { return first<TennisBall>() != nullptr; }));

    TennisBall& ball = *first<TennisBall>();
    ball.move_to({game.boss().x, 120});
    // Struck from a point just below it, the ball flies straight up at the boss, whose x it was
    // given. The return takes 200 of his 2000.
    ball.strike(ball.position() + straight_down, whichball_player);
    EXPECT_DOUBLE_EQ(ball.move_speed, 1.2 * 1.1);
    game.survive_until([&] { return !ball.exists(); });
    EXPECT_EQ(battle.boss_hp, 1800);
}

}  // namespace
