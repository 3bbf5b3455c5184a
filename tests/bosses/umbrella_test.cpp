/*
 * Tests the rain attacks of a boss that is guarded by clouds, and the achievement tied to those
 * clouds. The rain tests wait for an attack state, clear the field and work out the pattern from
 * the positions of the next bullets.
 */
#include "bosses/umbrella/umbrella.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/battle.h"

namespace {

TEST(Rainbrella, EachRowLeavesALaneThatIsOpenOrFriendlyAndMovesASlotAtMost) {
    Battle game(kind<o_umbrella>);
    ASSERT_TRUE(game.reach_state(umbrella_state_rows));

    std::set<bool> lanes_filled;
    for (int row = 0, last_lane = -1; row < 10; ++row) {
        clear_enemy_bullets();
        ASSERT_TRUE(game.survive_until([] { return !enemy_bullets().empty(); }, 31));

        // Starts with all seven lanes open and strikes out those with a hostile drop, so a
        // friendly one leaves its lane open. Lanes are 112 / 6, about 18.7 units apart, from x 16:
        // a drop at x 72 gives 56 * 6 / 112 = 3.
        std::set<int> lane{0, 1, 2, 3, 4, 5, 6};
        for (const o_projectile* drop : enemy_bullets()) {
            if (drop->is_hostile()) lane.erase(round_even((drop->x - 16) * 6 / 112));
        }
        ASSERT_FALSE(lane.empty());
        const int left = *lane.begin();
        // The opening is two lanes wide, except at the right edge, where a left lane of 6 leaves
        // just {6}.
        EXPECT_EQ(lane, (std::set{left, std::min(left + 1, 6)}));
        EXPECT_TRUE(row == 0 || std::abs(left - last_lane) <= 1);
        last_lane = left;
        lanes_filled.insert(enemy_bullets().size() == 7);
    }
    // Two entries mean that the ten rows included both kinds: full rows of seven, with friends in
    // the opening, and rows with fewer drops.
    EXPECT_EQ(lanes_filled.size(), 2);
}

TEST(Rainbrella, AFriendlyBigDropBurstsIntoThreeFriendsThatRiseAndSpread) {
    Battle game(kind<o_umbrella>);
    ASSERT_TRUE(game.reach_state(umbrella_state_big_drops));
    clear_enemy_bullets();
    game.survive_until([] { return !enemy_bullets().empty(); });
    o_projectile& big_drop = *enemy_bullets().front();
    big_drop.make_friend();
    big_drop.move_to({72, 135});
    game.survive(32);

    std::set<double> columns;
    for (const o_projectile* droplet : enemy_bullets()) {
        EXPECT_TRUE(droplet->is_friend());
        EXPECT_LT(droplet->y, 110);
        columns.insert(round_even(droplet->x));
    }
    // The droplets spread 10 units to either side of the burst at x 72.
    EXPECT_EQ(columns, (std::set<double>{62, 72, 82}));
}

TEST(Rainbrella, TheAchievementNeedsEveryCloudStanding) {
    // A blow of 9 leaves the cloud standing and one of 10 does not. The boss must still have all
    // his 150 health after it, so the next strike beats him exactly.
    for (auto [blow, earned] : {std::pair{9, true}, {10, false}}) {
        Battle game(kind<o_umbrella>, chara_alex, {.os = os_kind_windows});
        auto& umbrella = game.boss();
        ASSERT_TRUE(game.survive_until([&] { return umbrella.shield_num == 4; }));
        game.survive(1);

        game.strike(*umbrella.list_shield.front(), blow);
        game.settle();
        EXPECT_EQ(battle.boss_hp, 150);
        game.strike(umbrella, 150);
        ASSERT_TRUE(game.run_until([&] { return umbrella.result; }));
        game.run(120);

        EXPECT_EQ(game.stand_ins().steam.has_achievement("ACV_UMBRELLA"), earned);
    }
}

}  // namespace
