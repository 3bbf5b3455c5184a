/*
 * Checks the shape of the chains this boss throws, first by the spacing of neighbouring links and
 * then by the number, reach and weight of the links in slow motion.
 */
#include "bosses/zinovia/zinovia.h"

#include <gtest/gtest.h>

#include "tests/support/battle.h"

namespace {

TEST(Zinovia, OpensWithOneUnbrokenChain) {
    // Several seeds are tried so that the result doesn't hang on one random path.
    for (std::uint64_t seed : {1, 2, 3, 4}) {
        Battle game(kind<o_zinovia>, chara_alex, {.seed = seed});
        ASSERT_TRUE(game.reach_state(zinovia_state_zigzag, 120));
        game.run(100);

        // The pool hands out its newest link first.
        const auto links = enemy_bullets();
        ASSERT_GT(links.size(), 12);
        for (std::size_t i = 1; i < links.size(); ++i) {
            // Links next to each other in the list are neighbours in the chain. A step of 8 along
            // both axes, about 11.3, is the widest gap allowed.
            const double gap = distance(links[i - 1]->position(), links[i]->position());
            EXPECT_GE(gap, 4) << "seed " << seed << ", link " << i;
            EXPECT_LE(gap, std::hypot(8, 8) + tolerance) << "seed " << seed << ", link " << i;
        }
    }
}

TEST(Zinovia, SwingsSevenChainsWithHeavyEndsThatFoldBackEvenInSlowMotion) {
    Battle game(kind<o_zinovia>);
    ASSERT_TRUE(game.reach_state(zinovia_state_swing));
    for (o_projectile* bullet : enemy_bullets()) bullet->projectile_destroy();
    game_clock.time_mod = 0.1;

    std::vector<double> weights;
    game.survive_until(
        [&] {
            for (o_projectile* link : enemy_bullets()) {
                // A link is counted in the frame when it is still at its origin. The total of 7 *
                // 6 would be wrong if slow motion made one count twice or skipped one.
                if (link->position() == link->orig) weights.push_back(link->damage_rate);
                EXPECT_NEAR(link->x, level_width / 2, 52);
                if (link->y > 160) link->projectile_destroy();
            }
            return game.boss().state == boss_state_chooser;
        },
        6000);

    ASSERT_EQ(weights.size(), 7 * 6);
    // Just the first chain is compared: it has a 4 at one end and a 2 at the other.
    weights.resize(6);
    EXPECT_EQ(weights, (std::vector<double>{4, 1, 1, 1, 1, 2}));
}

}  // namespace
