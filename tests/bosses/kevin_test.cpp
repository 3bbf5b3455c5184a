/*
 * Watches a boss whose first attack depends on a drone, and the bullets fired meanwhile. The
 * fixture brings each test to the start of the drone attack with an empty field.
 */
#include "bosses/kevin/kevin.h"

#include <gtest/gtest.h>

#include "tests/support/battle.h"

namespace {

struct PastryPigeon : testing::Test {
    Battle game{kind<o_kevin>};
    // Refers into the battle above, so it must be declared after it.
    o_kevin& pigeon = game.boss<o_kevin>();

    void SetUp() override {
        ASSERT_TRUE(game.reach_state(kevin_state_drone));
        clear_enemy_bullets();
    }
};

TEST_F(PastryPigeon, HeWaitsForHisDroneWhoseFallCostsHimAnEighth) {
    game.survive(1200);
    EXPECT_EQ(pigeon.state, kevin_state_drone);

    pigeon.summoned_obj_1->hp = 0;
    ASSERT_TRUE(game.reach_state(boss_state_chooser, 120));
    // An eighth of 300 is 37.5, which is charged as 38 and leaves 262.
    EXPECT_EQ(battle.boss_hp, 300 - 38);

    game.survive_until([&] { return pigeon.state != boss_state_chooser; });
    EXPECT_NE(pigeon.state, kevin_state_drone);
}

TEST_F(PastryPigeon, SugarAimsWhereThePlayerStandsSeventyFramesAfterItWasFired) {
    ASSERT_TRUE(game.survive_until([] { return !enemy_bullets().empty(); }));
    const o_projectile& sugar = *enemy_bullets().front();

    game.survive(69);
    // By now it has flown 30 frames at 1.4, which is 42, and stands still. The player moves just
    // before the 70th frame, so the aim must use the new place.
    EXPECT_EQ(sugar.unit_vector, Vec{});
    EXPECT_NEAR(distance(sugar.orig, sugar.position()), 30 * 1.4, 0.01);

    player().x = 20;
    game.survive(1);
    EXPECT_NEAR(direction_to({}, sugar.unit_vector), direction_to(sugar.position(), player().position()), 0.01);
}

}  // namespace
