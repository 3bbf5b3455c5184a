/*
 * Tests two electric attacks: a current whose sparks can be hit just while it is live, and a bolt
 * made of many pieces. The tests reach the attack's state, wait a set number of frames and then
 * look at the individual sparks or pieces.
 */
#include "bosses/wattson/wattson.h"

#include <gtest/gtest.h>

#include "bosses/wattson/bullets.h"
#include "tests/support/battle.h"

namespace {

TEST(Volta, ShotsPassThroughTheCurrentOnlyWhileItIsUnseen) {
    for (bool live : {true, false}) {
        Battle game(kind<o_wattson>);
        auto& volta = game.boss<o_wattson>();
        ASSERT_TRUE(game.reach_state(wattson_state_current));
        // After 25 frames the current is live, and after 60 it no longer is.
        game.survive(live ? 25 : 60);
        ASSERT_EQ(volta.current_is_live(), live);

        // The shields are cleared and the spark is made hostile and moved, so that the current
        // alone decides whether the shot destroys it.
        volta.destroy_all_shield();
        const Ref<o_projectile> spark = *first<o_wattson_projectile4>();
        spark->friendly_type = friendly_type_hostile;
        spark->move_to({20, 170});
        game.strike(*spark, 1);
        EXPECT_EQ(!spark, live);
    }
}

TEST(Volta, SparksLeftUnseenByTheAttackGoBackToTheirPool) {
    Battle game(kind<o_wattson>);
    ASSERT_TRUE(game.reach_state(wattson_state_current));
    game.survive(60);
    // The state is changed by hand while the sparks are unseen, so the attack never gets to end
    // them itself.
    game.boss().state = wattson_state_streams;
    ASSERT_GT(count_of<o_wattson_projectile4>(), 0);
    game.survive(200);
    EXPECT_EQ(count_of<o_wattson_projectile4>(), 0);
}

TEST(Volta, ABoltHangsDownToThePlayerAndThenFallsAsOne) {
    Battle game(kind<o_wattson>);
    player().x = 8;
    ASSERT_TRUE(game.reach_state(wattson_state_thunder_hold));
    std::vector<Ref<o_projectile>> bolt;
    for (o_projectile& piece : each<o_wattson_projectile5>()) bolt.emplace_back(piece);
    ASSERT_GE(bolt.size(), 12);

    ASSERT_TRUE(game.reach_state(wattson_state_thunder_fall));
    double nearest = level_height;
    for (Ref<o_projectile> piece : bolt) {
        // All pieces must be exactly 2 below where they hung, or the bolt would come apart.
        EXPECT_EQ(piece->position(), piece->orig + (Vec{0, 2}));
        nearest = std::min(nearest, std::abs(piece->orig.y - player().y));
    }
    EXPECT_LT(nearest, 8);
}

}  // namespace
