/*
 * Follows a knight who hides behind shields: he waits to be hit, turns to harder attacks when the
 * last shield breaks, and later raises new ones. The fixture starts each test once all eight are
 * up, and nothing goes on until a test provokes him or breaks them.
 */
#include "bosses/knight/knight.h"

#include <gtest/gtest.h>

#include "combat/shield.h"
#include "tests/support/battle.h"

namespace {

struct SirFroggo : testing::Test {
    Battle game{kind<o_knight>};
    o_knight& knight = game.boss<o_knight>();

    void SetUp() override {
        ASSERT_TRUE(game.survive_until([&] { return knight.shield_num == 8; }));
        game.survive(1);
    }

    void provoke() { game.strike(*knight.list_shield.front(), 1); }
    void break_every_shield() {
        for (o_shield& shield : each<o_shield>()) shield.hp = 0;
    }
    // In the knight's own time, which a hit-stop slows.
    double time_until(int state) {
        // Sums the time each frame was worth, so slowed frames count for less. The bound of 2000
        // ends the loop if the state never comes.
        double time = 0;
        for (; knight.state != state && time < 2000; time += time_delta()) game.survive(1);
        return time;
    }
};

TEST_F(SirFroggo, HeWaitsForTheFirstBlow) {
    game.survive(1500);
    EXPECT_EQ(knight.state, boss_state_intro);

    provoke();
    EXPECT_TRUE(game.reach_state(boss_state_chooser, 60));
    EXPECT_EQ(knight.shield_num, 7);
    // The blow cost a shield but none of his health.
    EXPECT_EQ(battle.boss_hp, 600);
}

TEST_F(SirFroggo, LosingTheLastShieldCutsOffHisAttackForAThousandFramesOfHarderOnes) {
    provoke();
    ASSERT_TRUE(game.reach_state(knight_state_glyphs));
    // Lets the attack get under way, so that the break has to interrupt it.
    game.survive(120);
    break_every_shield();
    ASSERT_TRUE(game.reach_state(knight_state_unshielded_chooser, 40));

    const double pause = time_until(knight_state_fast_sweep);
    EXPECT_NEAR(pause, 91, 1);
    // Both stretches follow on from the unshielded chooser: about 91 and 909 make the thousand.
    EXPECT_NEAR(pause + time_until(knight_state_regroup), 1000, 1.5);
    EXPECT_NEAR(time_until(knight_state_raise_shields), 31, 1);
    game.reach_state(boss_state_chooser);
    EXPECT_EQ(knight.shield_num, 11);
}

TEST_F(SirFroggo, NoShieldsGrowOnceHeIsBeaten) {
    break_every_shield();
    ASSERT_TRUE(game.reach_state(knight_state_unshielded_chooser));
    battle.boss_hp = 0;
    // Longer than the 1000 and 31 after which shields would otherwise return.
    game.survive(1200);
    EXPECT_EQ(knight.state, boss_state_defeated);
    EXPECT_EQ(knight.shield_num, 0);
}

TEST(SirFroggoAndTheKing, HeDoesNotWaitForAPlayerWithoutPower) {
    Battle game(kind<o_knight>, chara_king);
    EXPECT_TRUE(game.reach_state(boss_state_chooser, 300));
}

}  // namespace
