/*
 * Tests when the boss puffs up and where two kinds of spine fly. The aiming spine is taken from
 * the pool and followed alone, while the crossing volley comes from the boss himself once a blow
 * has puffed him up.
 */
#include "bosses/puffer/puffer.h"

#include <gtest/gtest.h>

#include "bosses/puffer/bullets.h"
#include "combat/pools.h"
#include "tests/support/battle.h"

namespace {

TEST(Puffer, PuffsUpAtSeventyPercentUnlessTheBlowIsFatal) {
    // Of 3000 health, 899 leaves 2101, just over seventy percent, and 900 leaves exactly 2100,
    // which is enough.
    for (auto [damage, state] : {std::pair<double, int>{899, puffer_state_ring},
                                 {900, puffer_state_puffing_up},
                                 {3000, boss_state_defeated}}) {
        Battle game(kind<o_puffer>);
        ASSERT_TRUE(game.reach_state(puffer_state_ring));
        game.strike(game.boss(), damage);
        game.survive(1);
        EXPECT_EQ(game.boss().state, state) << damage;
    }
}

TEST(Puffer, AnAimingSpineFliesWhereThePlayerWasWhenItStoppedTurning) {
    Battle game(kind<o_puffer>);
    o_projectile& spine = create_projectile_from_pool({20, 60}, puffer_pool_aiming);
    spine.aim(270);
    game.run(15);
    // In 15 frames it makes 13 moves of 3, so it waits at y 99.
    EXPECT_EQ(spine.position(), (Vec{20, 60 + 13 * 3}));
    player().x = 100;
    const double direction = direction_to(spine.position(), player().position());
    game.run(9);
    // The turning is over by now, so this move must not bend its path.
    player().x = 10;
    game.run(25);

    EXPECT_NEAR(direction_to({20, 99}, spine.position()), direction, 0.01);
}

TEST(Puffer, TheSevenSpinesOfAVolleyCrossAtOnePoint) {
    Battle game(kind<o_puffer>);
    game.strike(game.boss(), 900);
    ASSERT_TRUE(game.reach_state(puffer_state_crossing));
    game.survive(1);
    game.survive_until([&] { return game.boss().elapsed(20); });
    ASSERT_EQ(count_of<o_puffer_projectile3>(), 7);

    const auto spread_at = [](double y) {
        std::vector<double> xs;
        for (const auto& spine : each<o_puffer_projectile3>()) {
            const Vec flown = spine.position() - spine.orig;
            // Extends the straight path flown so far to height y. A spine from (10, 60) that has
            // flown (3, 6) is at x 10 + 3 * 60 / 6 = 40 when y is 120.
            xs.push_back(spine.orig.x + flown.x * (y - spine.orig.y) / flown.y);
        }
        return std::ranges::max(xs) - std::ranges::min(xs);
    };
    double narrowest = level_width;
    // A spread near zero at one height means that all seven paths meet there.
    for (int y = 120; y <= 130; ++y) narrowest = std::min(narrowest, spread_at(y));
    EXPECT_NEAR(narrowest, 0, 0.01);
}

}  // namespace
