/*
 * Checks the game of picking a chest: what gem and empty chests cost, how the chests are shuffled,
 * and that shots can't pass the barrier. `shoot_chest` plays one round, from the wait for the pick
 * to the end of that state, and tests chain it to bring the fight where they need it.
 */
#include "bosses/chest/chest.h"

#include <gtest/gtest.h>

#include <set>

#include "bosses/chest/shell_chest.h"
#include "tests/support/battle.h"

namespace {

o_chest_summoned1& find_chest(bool gem_box) {
    for (o_chest_summoned1& chest : each<o_chest_summoned1>()) {
        if (chest.gem_box == gem_box) return chest;
    }
    // Throwing fails the test with a message, where there would be no chest to refer to.
    throw std::logic_error("no such chest");
}

void shoot_chest(Battle& game, bool gem_box) {
    ASSERT_TRUE(game.reach_state(chest_boss_state_pick));
    player().x = find_chest(gem_box).x;
    game.fire();
    ASSERT_TRUE(game.survive_until([&] { return game.boss().state != chest_boss_state_pick; }, 200));
}

TEST(Chest, TheAchievementIsForAWinWithoutAnEmptyChest) {
    for (const bool flawless : {true, false}) {
        Battle game(kind<o_chest>, chara_alex, {.os = os_kind_windows});
        if (!flawless) shoot_chest(game, false);
        // Each gem chest costs him 120 of his 600, so five win the fight, with or without an empty
        // one first.
        for (int round = 0; round < 5; ++round) shoot_chest(game, true);

        ASSERT_TRUE(game.run_until([&] { return game.boss().result; }));
        game.run(600);
        EXPECT_EQ(game.stand_ins().steam.has_achievement("ACV_CHEST"), flawless);
    }
}

TEST(Chest, OnlyTheFirstChestOfAGameCounts) {
    Battle game(kind<o_chest>);
    ASSERT_TRUE(game.reach_state(chest_boss_state_pick));
    o_chest_summoned1& empty = find_chest(false);
    game.strike(find_chest(true), 1);
    game.strike(empty, 1);
    game.survive(2);

    // Both are struck in the same frame. The gem chest costs 120 and the strikes 1 each, which
    // leaves 478, and the empty chest isn't counted.
    EXPECT_EQ(battle.boss_hp, 600 - 120 - 2);
    EXPECT_EQ(game.boss<o_chest>().empty_chests_opened, 0);
    EXPECT_EQ(count_of<o_chest_summoned1>(), 0);
}

TEST(Chest, SwapsSlideAndEndOnThePlacesEvenAtALowFrameRate) {
    Battle game(kind<o_chest>, chara_alex, {.frame_length = 1.0 / 15});
    shoot_chest(game, false);
    battle.boss_hp = 100;
    ASSERT_TRUE(game.reach_state(chest_boss_state_shuffle));
    const auto places = [] {
        // A multiset keeps both chests when two pass each other at the same rounded x.
        std::multiset<double> xs;
        for (const auto& chest : each<o_chest_summoned1>()) xs.insert(std::round(chest.x));
        return xs;
    };
    const std::multiset<double> laid_out{32, 59, 85, 112};

    int swaps = 0;
    for (bool at_rest = true; game.boss().state != chest_boss_state_pick; game.survive(1)) {
        // `exchange` returns whether the chests were at rest a frame ago and stores whether they
        // are now, so a swap is counted once, in the frame in which it starts.
        if (std::exchange(at_rest, places() == laid_out) && !at_rest) ++swaps;
    }
    EXPECT_EQ(swaps, 8);
    EXPECT_EQ(places(), laid_out);
}

TEST(Chest, NoShotGetsThroughTheBarrier) {
    for (int character = 0; character < 8; ++character) {
        Battle game(kind<o_chest>, character);
        ASSERT_TRUE(game.reach_state(chest_boss_state_wait));
        for (double x = 52; x <= 65; ++x) {
            // Resetting the count keeps his waiting state from running out during the 14 positions
            // of 50 frames each.
            game.boss().state_count = 0;
            player().x = x;
            battle.forcus_point = battle.forcus_point_max;
            game.press(Key::z);
            game.run(50);
        }
        EXPECT_EQ(battle.boss_hp, 600) << character;
    }
}

}  // namespace
