/*
 * Tests a boss who fights in stances, each with a weapon that breaks after enough damage. A break
 * costs extra health and sends him through a rearming state to the next stance. The fixture waits
 * for the first stance, and the tests then deal exact damage or set a pattern's state directly.
 */
#include "bosses/shogun/shogun.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/battle.h"

namespace {

// Nine percent of his 50,000 health.
constexpr double weapon_worth = 4500;
// Five percent of it, taken on top of the damage that broke the weapon.
constexpr double break_cost = 2500;

struct Shogun : testing::Test {
    Battle game{kind<o_shogun>};
    o_shogun& shogun = game.boss<o_shogun>();

    void SetUp() override { await_stance(); }

    void await_stance() {
        // Relies on the numbering: the stances lie at or above the spirals, the chooser and the
        // rearming below.
        ASSERT_TRUE(game.survive_until([&] { return shogun.state >= shogun_state_spirals; }));
    }
    void hit(double damage) {
        clear_enemy_bullets();
        game.strike(shogun, damage);
        game.survive(1);
    }
};

TEST_F(Shogun, EachWeaponBreaksAtNinePercentCostsFiveMoreAndBringsANewStance) {
    std::set<int> stances;
    for (int broken = 1; broken <= 5; ++broken) {
        const int stance = shogun.state;
        stances.insert(stance);
        // Forty frames make the break a late one, which leads straight to rearming. A break at the
        // start of a stance leads to the chooser first.
        game.survive(40);
        hit(weapon_worth - 1);
        EXPECT_EQ(shogun.state, stance);
        hit(1);
        EXPECT_EQ(shogun.state, shogun_state_rearm) << "after a late break he chooses at once";
        // Each break takes 7000 in all, so 43,000 is left after the first and 15,000 after the
        // fifth.
        EXPECT_EQ(battle.boss_hp, 50'000 - broken * (weapon_worth + break_cost));
        await_stance();
    }
    EXPECT_EQ(stances.size(), 5u);
}

TEST_F(Shogun, HitsCountAgainstTheComingWeaponOnlyOnceItIsChosen) {
    hit(weapon_worth);
    ASSERT_EQ(shogun.state, boss_state_chooser);
    // Dealt before the next weapon is chosen, so it must not count against it.
    hit(weapon_worth);
    ASSERT_TRUE(game.reach_state(shogun_state_rearm));
    // The weapon is chosen by now, so these 4499 count, and the single point below completes the
    // 4500.
    hit(weapon_worth - 1);
    await_stance();
    game.survive(40);
    EXPECT_GE(shogun.state, shogun_state_spirals);
    hit(1);
    EXPECT_EQ(shogun.state, shogun_state_rearm);
}

TEST_F(Shogun, EveryPatternOpensWithItsOwnNumberOfStarsAndLeadsToASilentPause) {
    const std::pair<int, std::size_t> volleys[]{{20, 9},  {22, 12}, {24, 12}, {30, 8},  {32, 11},
                                                {34, 14}, {40, 8},  {42, 10}, {44, 12}, {50, 6},
                                                {52, 8},  {54, 10}, {60, 4},  {62, 6},  {64, 6}};
    for (const auto& [pattern, stars] : volleys) {
        SCOPED_TRACE(pattern);
        shogun.state = pattern;
        clear_enemy_bullets();
        game.survive(1);
        EXPECT_EQ(enemy_bullets().size(), stars);

        ASSERT_TRUE(game.reach_state(pattern + 1));
        clear_enemy_bullets();
        // A pattern's pause is the state after it. From there 20 leads to 22 and 22 to 24, and the
        // third returns to the first, 24 to 20.
        ASSERT_TRUE(game.reach_state(pattern % 10 == 4 ? pattern - 4 : pattern + 2));
        // The field was emptied when the pause began, so any bullet here was fired during it.
        EXPECT_TRUE(enemy_bullets().empty());
    }
}

// Beaten, he looks as he did before.
TEST(ShogunDefeat, KeepsHisLookWhenBeaten) {
    EXPECT_TRUE(keeps_its_look_when_beaten(kind<o_shogun>));
}

// The planet can't walk out from under its shields, so it times its shots instead.
TEST(ShogunBot, WinsAsThePlanet) {
    EXPECT_EQ(bot_fight(kind<o_shogun>, chara_earth), Outcome::won);
}

}  // namespace
