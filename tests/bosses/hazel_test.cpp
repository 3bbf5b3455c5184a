/*
 * Counts the strikes of two attacks and times single bullets taken straight from the pool. The
 * attack tests let the boss run through its own states, while the bullet tests put it in its taunt
 * and place each bullet by hand. Most expectations are exact frame counts, so the runs before them
 * must not change length.
 */
#include "bosses/hazel/hazel.h"

#include <gtest/gtest.h>

#include "combat/damage_area.h"
#include "combat/pools.h"
#include "tests/support/battle.h"

namespace {

constexpr double out_of_the_way = 8;

// The strikes fired until the boss is in `end_state`.
int count_strikes(Battle& game, int end_state) {
    int strikes = 0;
    game.survive_until([&] {
        // A strike counts in the frame in which it still stands at its origin, which keeps one in
        // flight from being counted again.
        for (const auto& strike : each<o_hazel_projectile1>()) strikes += strike.position() == strike.orig;
        return game.boss().state == end_state;
    });
    return strikes;
}

TEST(Hazel, FiresEightVolleysOfFourAndFromEightyPercentFiveDoubleOnes) {
    Battle game(kind<o_hazel>);
    player().x = out_of_the_way;
    ASSERT_TRUE(game.reach_state(hazel_state_strike));
    game.settle();
    EXPECT_EQ(count_strikes(game, boss_state_chooser), 8 * 4);

    battle.boss_hp = 24000;
    ASSERT_TRUE(game.reach_state(hazel_state_double_strike));
    EXPECT_EQ(count_strikes(game, hazel_state_chooser2), 5 * 4 * 2);
}

TEST(Hazel, StrikesAndBombsOutlastTheFloor) {
    Battle game(kind<o_hazel>);
    game.boss().state = hazel_state_taunt;
    player().x = out_of_the_way;
    const Ref<o_projectile> strike = create_projectile_from_pool({100, 64}, 1);
    const Ref<o_projectile> bomb = create_projectile_from_pool({100, 56}, 3);

    // The strike has reached y 200 after 59 frames and is gone after the 60th.
    game.run(59);
    ASSERT_TRUE(strike);
    EXPECT_EQ(strike->y, 200);
    game.run(1);
    EXPECT_FALSE(strike);

    // These frames add to the 60 already run: the bomb is there at frame 119, and at 120 it is
    // replaced by one blast at y 192.
    game.run(59);
    ASSERT_TRUE(bomb);
    game.run(1);
    EXPECT_FALSE(bomb);
    ASSERT_EQ(count_of<Blast>(), 1);
    EXPECT_EQ(first<Blast>()->y, 192);
}

TEST(Hazel, AStrikeThatIsAHeartCanBeCaught) {
    Battle game(kind<o_hazel>);
    game.boss().state = hazel_state_taunt;
    // Any change from 5 must come from the catch, which adds one.
    battle.hp = 5;
    create_projectile_from_pool({player().x, 64}, 1).create_heart();
    game.run(60);
    EXPECT_EQ(battle.hp, 6);
}

TEST(Hazel, AFriendlyColumnKeepsTheHeartsItsBulletsRolled) {
    Battle game(kind<o_hazel>);
    // Twenty tries, so that a call that spoiled a heart only now and then would still show.
    for (int i = 0; i < 20; ++i) {
        o_projectile& strike = create_projectile_from_pool({100, 64}, 1);
        strike.create_heart();
        make_friend_or_heart(strike);
        EXPECT_TRUE(strike.is_heart());
    }
}

}  // namespace
