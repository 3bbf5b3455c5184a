/*
 * Plays flights of a boss that drops either ordinary bullets or bombs, and checks how health
 * decides between them and what a bomb's fate does to an achievement. Health is set by hand before
 * each fight, so the thresholds are met without shooting.
 */
#include "bosses/mrballoon/mrballoon.h"

#include <gtest/gtest.h>

#include "bosses/mrballoon/bullets.h"
#include "tests/support/battle.h"

namespace {

TEST(MrBalloon, BombsComeWithEveryThirdFlightUntilHalfHealthAndThenWithAll) {
    for (auto [health, expected] : {std::pair{2125, "wwwwww"}, {1625, "bwwbww"}, {1250, "bbbbbb"}}) {
        Battle game(kind<o_mrballoon>);
        battle.boss_hp = health;
        std::string flights;
        while (flights.size() < 6) {
            ASSERT_TRUE(game.reach_state(mrballoon_state_flight));
            // Type 3 reads as w and type 4 as b, while types 0 to 2 give a question mark that
            // fails the comparison.
            flights += "???wb"[game.boss<o_mrballoon>().bullethell_type];
            // Waiting for the rest keeps one flight from being noted twice.
            ASSERT_TRUE(game.reach_state(mrballoon_state_rest));
        }
        EXPECT_EQ(flights, expected);
    }
}

TEST(MrBalloon, TheAchievementIsLostByABombThatFallsOut) {
    for (bool shot_down : {true, false}) {
        Battle game(kind<o_mrballoon>, chara_alex, {.os = os_kind_windows});
        // Below 1250 bombs come with every flight, so one is sure to appear.
        battle.boss_hp = 1000;
        ASSERT_TRUE(game.survive_until([] { return first<o_mrballoon_projectile3>() != nullptr; }));
        const Ref<o_projectile> bomb = *first<o_mrballoon_projectile3>();
        bomb->x = 72;
        player().x = 8;
        ASSERT_TRUE(game.survive_until([&] { return bomb->y > 150; }));

        if (shot_down) game.strike(*bomb, 1);
        ASSERT_TRUE(game.survive_until([&] { return !bomb; }, 100));
        EXPECT_EQ(battle.boss_hp, shot_down ? 900 : 1000);

        // Enough to finish him in both cases, from 900 or from 1000.
        game.strike(game.boss(), 1000);
        ASSERT_TRUE(game.run_until([&] { return game.boss().result; }));
        game.run(120);
        EXPECT_EQ(game.stand_ins().steam.has_achievement("ACV_BATTLLOON"), shot_down);
    }
}

}  // namespace
