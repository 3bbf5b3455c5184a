// The rules that one level's row sets hold on that level, and only there. The tests find the level by its row, so
// that a boss given to another level, or replaced, takes none of them along.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "combat/damage.h"
#include "core/boss_data.h"
#include "flow/battle/victory.h"
#include "tests/support/battle.h"

namespace {

// A rule that serves a boss goes with it, so these hold on each level that has the rule, if any does.
TEST(LevelRules, JasperDealsWholePointsOnlyWhereTheChestsAre) {
    for (const int level : levels_with(&BossData::jasper_whole_damage)) {
        Battle chests(level, chara_jasper);
        EXPECT_EQ(chests.fire().damage, 1) << "level " << level;
    }
    Sandbox elsewhere(chara_jasper);
    EXPECT_EQ(elsewhere.fire().damage, 0.5);
}

// What a strike of 5 takes from the struck boss's own health, while the boss health always loses it.
double own_health_lost(Battle& game) {
    o_boss_parent& boss = game.boss();
    const double hp = boss.hp;
    const double boss_hp = battle.boss_hp;
    damage_to_boss(5, player(), &boss);
    EXPECT_EQ(battle.boss_hp, boss_hp - 5);
    return hp - boss.hp;
}

TEST(LevelRules, OnTheBilliardTableAStrikeLowersOnlyTheBossHealth) {
    for (const int level : levels_with(&BossData::struck_units_keep_hp)) {
        Battle billiards(level);
        EXPECT_EQ(own_health_lost(billiards), 0) << "level " << level;
    }
    Sandbox elsewhere;
    EXPECT_EQ(own_health_lost(elsewhere), 5);
}

TEST(LevelRules, TheClearedSwitchLeavesOneLevelWithoutAResult) {
    Harness game({.debug = {.debug_mode_cleared = true}});
    game.boot();
    const int left = level_with(&BossData::left_by_debug_clear);
    for (int level = 1; level <= level_count; ++level) {
        EXPECT_EQ(level_has_result(level), level != left) << "level " << level;
    }
}

// A quirk: the tutorial unlocks nothing, so only a blank record tells a first clear.
TEST(LevelRules, TheFirstLevelCountsAsAFirstClearWhileItsBestChainIsZero) {
    Harness game;
    game.boot();
    const auto first_clears = [](int level, int chain) {
        progress.level_id = level;
        battle.maxchainthislevel = chain;
        battle.timer = 60'000;
        const bool first = record_victory().first_clear;
        return std::pair{first, record_victory().first_clear};
    };
    EXPECT_EQ(first_clears(level_with(&BossData::first_clear_by_record), 0), std::pair(true, true));
    EXPECT_EQ(first_clears(2, 0), std::pair(true, false));
}

}  // namespace
