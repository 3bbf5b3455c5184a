/*
 * Tests the fight with o_devil from the moment her second minion is ready. Her health starts at
 * 1500, and the tests set it, or the minions' hp, directly to bring on a replacement or the phase
 * that begins at 900. From there they follow her states, or place a bullet by hand and step it
 * frame by frame.
 */
#include "bosses/devil/devil.h"

#include <gtest/gtest.h>

#include "bosses/common/devil_bullets.h"
#include "combat/drops.h"
#include "tests/support/battle.h"

namespace {

struct Spinel : testing::Test {
    Battle game{kind<o_devil>};
    // Bound to the boss inside game, so game must be declared first.
    o_devil& devil = game.boss<o_devil>();

    void SetUp() override {
        // Waits for the second minion alone; the tests use the first without a check and so rely
        // on its having come earlier.
        ASSERT_TRUE(game.survive_until(
            [&] { return devil.summoned_obj_2 && devil.summoned_obj_2->state >= summon_state_ready; }));
    }
};

TEST_F(Spinel, AFallenMinionCostsHerTheBlowAndItsShare) {
    game.strike(*devil.summoned_obj_1, 3);
    ASSERT_TRUE(game.reach_state(devil_state_replace_left));

    // Full health less the blow of 3 leaves the minion's share: 1467 left means 30, 1459 means 38.
    const double share = 1500 - 3 - battle.boss_hp;
    EXPECT_TRUE(share == 30 || share == 38) << share;
}

// When the left replacement starts, the right minion is already back and heading for x 94, while
// the left slot is still empty.
TEST_F(Spinel, WithBothMinionsLostSheReplacesTheRightOneFirst) {
    devil.summoned_obj_1->hp = devil.summoned_obj_2->hp = 0;
    ASSERT_TRUE(game.reach_state(devil_state_replace_left));
    EXPECT_FALSE(devil.summoned_obj_1);
    ASSERT_TRUE(devil.summoned_obj_2);
    EXPECT_EQ(devil.summoned_obj_2->dest.x, 94);

    ASSERT_TRUE(game.reach_state(devil_state_keeper));
    EXPECT_EQ(devil.summoned_obj_1->dest.x, 50);
}

TEST_F(Spinel, AtSixtyPercentSheSendsHerMinionsAwayForFreeAndSinks) {
    const double height = devil.y;
    // One point above the threshold of 0.6 * 1500 = 900, which itself already counts as reached.
    battle.boss_hp = 901;
    game.survive(2);
    EXPECT_EQ(devil.state, devil_state_keeper);

    const int gems = count_of<o_drop>();
    battle.boss_hp = 900;
    game.survive(1);
    EXPECT_EQ(count_of<Summon>(), 0);
    // Minions sent away leave no gems, and the health check below shows that no share is taken for
    // them either.
    EXPECT_LE(count_of<o_drop>(), gems);

    ASSERT_TRUE(game.reach_state(devil_state_chooser));
    EXPECT_EQ(battle.boss_hp, 900);
    EXPECT_EQ(devil.y, height + 16);
}

TEST_F(Spinel, TheBarbsOfAHeartHangStillAndThenDartAtThePlayerEvenAsHearts) {
    battle.boss_hp = 900;
    ASSERT_TRUE(game.survive_until([] { return count_of<o_devil_projectile4>() > 0; }));
    EXPECT_EQ(count_of<o_devil_projectile4>(), 14);
    o_projectile& barb = *first<o_devil_projectile4>();
    barb.create_heart();

    game.survive(15);
    EXPECT_EQ(barb.position(), barb.orig);
    game.survive_until([&] { return barb.position() != barb.orig; }, 100);
    EXPECT_NEAR(direction_to(barb.orig, barb.position()), direction_to(barb.orig, player().position()), 0.01);
}

TEST_F(Spinel, AFlameReboundsHighInTheFieldAndEndsLowInIt) {
    battle.boss_hp = 900;
    ASSERT_TRUE(game.survive_until([] { return count_of<o_devil_projectile5>() > 0; }));
    Rebounding& flame = *first<o_devil_projectile5>();

    // Near the left side at y 140 the flame is turned to the right within a frame; ten pixels
    // lower, near the right side, it is gone instead.
    flame.move_to({16, 140});
    flame.launch(-1, 0.7);
    game.survive(1);
    ASSERT_TRUE(flame.exists());
    EXPECT_EQ(flame.unit_vector.x, 1);
    EXPECT_EQ(flame.xscale, 1);

    flame.move_to({128, 150});
    game.survive(1);
    EXPECT_FALSE(flame.exists());
}

}  // namespace
