// What holds for every level, whatever its boss.

#include <gtest/gtest.h>

#include "combat/boss.h"
#include "core/battle_state.h"
#include "flow/tutorial.h"
#include "tools/harness/playthrough.h"

namespace {

constexpr int minute = 3600;

struct Level {
    int number = 0;
    std::set<int> states;  // of its boss, between the intro and the defeat; the boss's header names them
};

void PrintTo(const Level& level, std::ostream* out) {
    *out << "Level" << level.number;
}

const std::vector<Level> levels{
    {1, {10, 20, 25, 30, 40, 42, 43, 50}},
    {2, {2, 10, 20, 21, 30, 31, 32}},
    {3, {10, 11, 12, 28, 29, 30, 40, 41, 50, 60}},
    {4, {10, 30, 40, 50}},
    {5, {4, 5, 6, 7, 10, 20, 21, 25, 27, 30, 31, 32, 33, 40}},
    {6, {8, 9, 10, 11, 20, 30, 31, 40, 50, 51}},
    {7, {10, 20, 21, 30}},
    {8, {8, 9, 10, 11, 14, 15, 16}},
    {9, {2, 10, 20, 30, 40, 50, 51}},
    {10, {10, 20, 21, 30, 45, 50, 51, 55, 60, 80}},
    {11, {9, 10, 20, 30, 31, 40, 50, 60, 70, 71}},
    {12, {10, 20, 30, 35, 39, 40, 50, 60, 70}},
    {13, {2, 10, 20, 30, 31, 32, 40}},
    {14, {10, 11, 12, 13}},
    {15, {9, 10, 11, 12, 13, 20, 30, 60, 61, 62, 63, 64, 65, 66, 67, 70, 71, 72, 73, 74, 75, 76, 77}},
    {16, {10}},
    {17, {10, 20, 30, 40}},
    {18, {10, 20, 21, 22, 23, 30, 31, 32, 33, 40, 50, 51}},
    {19, {10, 20, 30, 40, 49, 50}},
    {20, {10, 20, 21, 30, 40, 49, 50, 60, 61, 70}},
    {21, {10, 19, 20, 21, 30, 31}},
    {22, {8, 9, 10, 11, 20, 21, 22}},
    {23, {10, 20}},
    {24, {9, 10, 11, 12, 30, 40, 50, 60, 70}},
    {25, {10, 20}},
    {26, {10, 20, 30, 40, 50, 51, 71, 72}},
    {27, {10, 30, 49, 50, 51, 54, 55, 56, 59, 60, 61, 69, 70}},
    {28,
     {10, 19, 20, 30, 31, 32, 33, 40, 41, 50, 51, 52, 60, 61, 70, 71, 72, 80, 81, 90, 91, 92, 93, 94, 95, 96, 97, 98}},
    {29, {10, 11, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 40, 41,
          42, 43, 44, 45, 50, 51, 52, 53, 54, 55, 60, 61, 62, 63, 64, 65}},
    {30, {8, 9, 10, 20}},
};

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

class EveryLevel : public testing::TestWithParam<Level> {
protected:
    const int level = GetParam().number;
};

TEST_P(EveryLevel, TheBotWinsWithinFiveMinutes) {
    Fight fight(level, PilotKind::bot);
    EXPECT_EQ(fight.play.fight(), Outcome::won);
    EXPECT_LE(fight.play.report.fight_seconds, 300);
}

TEST_P(EveryLevel, EveryStateIsReached) {
    std::set<int> missing = GetParam().states;
    // An idle player sees only one of the shogun's five stances through, so he can take many seeds.
    for (std::uint64_t seed = 1; seed <= 80 && !missing.empty(); ++seed) {
        // Some states follow only a good hit, and others only a long time without one.
        Fight fight(level, seed % 2 == 1 ? PilotKind::bot : PilotKind::idle, {.seed = seed});
        // One of these lies in each phase of every boss.
        for (const double health : {1.0, 0.65, 0.45, 0.15}) {
            fight.play.after_frame = [&] {
                hold_boss_health(health);
                missing.erase(battle.boss_obj->state);
            };
            if (!missing.empty()) fight.run(minute);
        }
    }
    EXPECT_EQ(missing, std::set<int>{});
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

INSTANTIATE_TEST_SUITE_P(Bosses, EveryLevel, testing::ValuesIn(levels));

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

TEST(Bot, FinishesTheTutorialStepByStep) {
    for (const OsKind os : {os_kind_linux, os_kind_android}) {
        Fight fight(1, PilotKind::bot, {.os = os});
        std::vector<int> steps{tutorial_step_none};
        fight.play.after_frame = [&] {
            const int step = first<hud_tutorial>()->state;
            if (step != tutorial_step_gap && step != steps.back()) steps.push_back(step);
        };
        EXPECT_EQ(fight.play.fight(), Outcome::won);
        EXPECT_EQ(steps, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    }
}

// The planet can't walk, neither to the ball nor out from under its shields, so it times its shots instead.
TEST(Bot, WinsTheTennisAndTheShogunAsThePlanet) {
    for (const int level : {8, 29}) {
        Fight fight(level, PilotKind::bot, {}, chara_earth);
        EXPECT_EQ(fight.play.fight(), Outcome::won) << "level " << level;
    }
}

TEST(Bot, WinsTheFirstFloorOnItsOwnHealth) {
    const auto wins = [](int level, std::uint64_t seed) {
        Harness game({.seed = seed});
        game.enter_battle(level);
        return Playthrough(game, {}).fight() == Outcome::won;
    };
    for (int level = 1; level <= 5; ++level) {
        std::uint64_t seed = 1;
        while (seed <= 10 && !wins(level, seed)) ++seed;
        EXPECT_LE(seed, 10) << "level " << level;
    }
}

}  // namespace
