// What holds for every level, whatever its boss.

#include <gtest/gtest.h>

#include "app/boss_registry.h"
#include "combat/boss.h"
#include "core/battle_state.h"
#include "tools/harness/playthrough.h"

namespace {

constexpr int minute = 3600;

// A level with a pilot at the keys, whose health is topped up.
struct Fight {
    Fight(int level, PilotKind pilot, const HarnessOptions& options = {}, int character = chara_alex)
        : game(options), play(game, {.pilot = pilot, .top_up = true, .max_frames = 10 * minute}) {
        game.enter_battle(level, character);
    }

    // Stops early when the fight is decided.
    void run(int frames) {
        play.fight([this, end = play.report.frames + frames] { return play.report.frames >= end; });
    }

    Harness game;
    Playthrough play;
};

void hold_boss_health(double fraction) {
    battle.boss_hp = fraction * battle.boss_hp_max;
}

class EveryLevel : public testing::TestWithParam<int> {
protected:
    const int level = GetParam();
    const BossEntry& entry = boss_registry[level];
};

TEST_P(EveryLevel, TheBotWinsWithinFiveMinutes) {
    Fight fight(level, PilotKind::bot);
    EXPECT_EQ(fight.play.fight(), Outcome::won);
    EXPECT_LE(fight.play.report.fight_seconds, 300);
}

// Every state that the registry lists for the boss, and none that it leaves out.
TEST_P(EveryLevel, ReachesEveryListedStateAndNoOther) {
    std::set<int> missing(entry.fight_states.begin(), entry.fight_states.end());
    std::set<int> unlisted;
    const auto note = [&](int state) {
        missing.erase(state);
        const bool standard = state == boss_state_hidden || state == boss_state_intro || state == boss_state_defeated;
        if (!standard && !entry.fight_states.contains(state)) unlisted.insert(state);
    };
    // An idle player sees only one of the shogun's five stances through, so he can take many seeds.
    for (std::uint64_t seed = 1; seed <= 80 && !missing.empty(); ++seed) {
        // Some states follow only a good hit, and others only a long time without one.
        Fight fight(level, seed % 2 == 1 ? PilotKind::bot : PilotKind::idle, {.seed = seed});
        // One of these lies in each phase of every boss.
        for (const double health : {1.0, 0.65, 0.45, 0.15}) {
            fight.play.after_frame = [&] {
                hold_boss_health(health);
                note(battle.boss_obj->state);
            };
            if (!missing.empty()) fight.run(minute);
        }
    }
    EXPECT_EQ(missing, std::set<int>{});
    EXPECT_EQ(unlisted, std::set<int>{});
}

TEST_P(EveryLevel, APlayerWhoDoesNotDodgeGetsHurt) {
    Fight fight(level, PilotKind::random, {.debug = {.debug_skip_tutorial = true}});
    fight.play.fight([&] { return fight.play.report.hits_taken > 0; });
    EXPECT_GT(fight.play.report.hits_taken, 0);
}

TEST_P(EveryLevel, ALongFightLeaksNoBullets) {
    Fight fight(level, PilotKind::bot, {.debug = {.debug_skip_tutorial = true}});
    const Family& bullets = family_of<Fired>();
    const std::size_t pooled = bullets.living;
    std::size_t most_in_play = 0;
    std::vector<Ref<Fired>> watched;

    for (const double health : {1.0, 0.45}) {
        for (Fired& bullet : each<Fired>()) watched.emplace_back(bullet);
        fight.play.after_frame = [&] {
            if (battle.boss_alive()) hold_boss_health(health);
            most_in_play = std::max(most_in_play, bullets.members.size());
            std::erase_if(watched, [](Ref<Fired> bullet) { return !bullet; });
        };
        fight.run(2 * minute);
    }
    for (const Ref<Fired> bullet : watched) ADD_FAILURE() << class_name(*bullet) << " has never left";
    // A pool grows only when all its bullets are in play.
    EXPECT_LE(bullets.living, pooled + 2 * most_in_play);
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryLevel, testing::Range(1, level_count + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(Playthrough, TheSeedAloneDecidesTheHash) {
    const auto hash_of = [](std::uint64_t seed) {
        Fight fight(3, PilotKind::bot, {.seed = seed, .jitter = 0.5});
        fight.run(minute);
        return fight.play.report.hash;
    };
    const std::uint64_t hash = hash_of(7);
    EXPECT_NE(hash_of(8), hash);
    EXPECT_EQ(hash_of(7), hash);
}

TEST(Bot, WinsTheFirstFloorOnItsOwnHealth) {
    const auto wins = [](int level, std::uint64_t seed) {
        Harness game({.seed = seed});
        game.enter_battle(level);
        return Playthrough(game, {}).fight() == Outcome::won;
    };
    for (int level = 1; floor_of(level) == 1; ++level) {
        std::uint64_t seed = 1;
        while (seed <= 10 && !wins(level, seed)) ++seed;
        EXPECT_LE(seed, 10) << "level " << level;
    }
}

}  // namespace
