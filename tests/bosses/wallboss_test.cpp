/*
 * Follows a boss that comes down the screen in steps until he presses on the player, and checks
 * how many bullets his attacks begin with on either side of a health limit.
 */
#include "bosses/wallboss/wallboss.h"

#include <gtest/gtest.h>

#include "combat/shield.h"
#include "tests/support/battle.h"

namespace {

TEST(Wallboss, SinksInStepsThenCrushesThePlayerUntilBeaten) {
    Battle game(kind<o_wallboss>);
    // The stops are 55, 63, then 71 to 161 in fives, and 161 once more: at the bottom he settles
    // again without sinking further.
    std::vector<double> stops{55, 63};
    for (double y = 71; y <= 161; y += 5) stops.push_back(y);
    stops.push_back(161);

    double last_side = 0;
    for (const double y : stops) {
        ASSERT_TRUE(game.reach_state(wallboss_state_descend));
        EXPECT_EQ(count_of<o_shield>(), 0);
        ASSERT_TRUE(game.reach_state(wallboss_state_settle));
        EXPECT_EQ(game.boss().y, y);
        ASSERT_EQ(count_of<o_shield>(), 3);
        const double side = sign(first<o_shield>()->x - 72);
        // The shields change sides of the centre line, x 72, at each stop. Starting from 0 lets
        // the first stop be on either side.
        EXPECT_NE(side, std::exchange(last_side, side));
    }

    clear_enemy_bullets();
    battle.hp = battle.hp_max;
    game.run(70);
    EXPECT_LE(battle.hp, battle.hp_max - 2);

    // Once he is beaten, 100 more frames at the bottom must cost the player nothing.
    const double left = battle.hp;
    battle.boss_hp = 0;
    game.run(100);
    EXPECT_EQ(battle.hp, left);
}

TEST(Wallboss, FirstVolleysChangeOnlyBelowTheTurnPoint) {
    struct Case {
        int state;
        std::size_t light;
        std::size_t dense;
    };
    for (const Case& pattern :
         {Case{wallboss_state_fans, 10, 14}, Case{wallboss_state_rings, 30, 30}, Case{wallboss_state_sway, 10, 6},
          Case{wallboss_state_spin, 12, 16}, Case{wallboss_state_rain, 7, 12}}) {
        // At exactly 2400 the light pattern still holds, and one point less switches it. Denser
        // doesn't always mean more bullets: the rings stay at 30 and the sway goes from 10 to 6.
        for (const double health : {2400, 2399}) {
            Battle game(kind<o_wallboss>);
            battle.boss_hp = health;
            ASSERT_TRUE(game.reach_state(pattern.state));
            clear_enemy_bullets();
            game.survive(1);
            EXPECT_EQ(enemy_bullets().size(), health == 2400 ? pattern.light : pattern.dense) << pattern.state;
        }
    }
}

}  // namespace
