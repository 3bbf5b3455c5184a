// Every level with every character, by both pilots and at every frame rate, under the inspector's eye.

#include <gtest/gtest.h>

#include "combat/boss.h"
#include "core/battle_state.h"
#include "flow/battle/battle_flow.h"
#include "tests/support/long_form.h"
#include "tools/harness/playthrough.h"

namespace {

struct Pace {
    double rate = 60;
    double jitter = 0;
};
constexpr std::array<Pace, 5> paces{{{15}, {30}, {60}, {144}, {60, 0.5}}};
constexpr std::array pilots{PilotKind::bot, PilotKind::random};
// Five paces times two pilots make 10 setups. play() takes both remainders of one number, which
// reaches every pair only because 5 and 2 share no factor: setup 7 is pace 2 (60 frames a second)
// with pilot 1 (random).
constexpr int setup_count = paces.size() * pilots.size();

// The boss's health is drained over that many seconds, so that any pilot meets all its phases.
void play(int level, int character, int setup, double seconds) {
    const Pace pace = paces[setup % paces.size()];
    const PilotKind pilot = pilots[setup % pilots.size()];
    SCOPED_TRACE(testing::Message() << "character " << character << ", setup " << setup);

    Harness game({.seed = static_cast<std::uint64_t>(level + character * setup_count + setup),
                  .debug = {.debug_skip_tutorial = setup % 3 != 0},
                  .frame_length = 1 / pace.rate,
                  .jitter = pace.jitter});
    game.enter_battle(level, character);
    // The limit is half as long again as the drain: 25 seconds at 60 frames a second allow 2250
    // frames.
    Playthrough run(game, {.pilot = pilot, .top_up = true, .max_frames = static_cast<int>(1.5 * seconds * pace.rate)});
    run.after_frame = [&] {
        // The share falls evenly with time: after 5 of 25 seconds the boss may have at most 0.8 of
        // its full health. The min keeps any further damage the pilot has done, and the floor of 1
        // leaves the last hit to the pilot.
        const double share = 1 - run.report.fight_seconds / seconds;
        battle.boss_hp = std::min(battle.boss_hp, std::max(1.0, share * battle.boss_hp_max));
    };

    Outcome outcome{};
    ASSERT_NO_THROW(outcome = run.fight());
    EXPECT_GT(run.report.fight_seconds, 0);
    // Any other outcome ends the check without a failure. After a win the frames go on until the
    // results, so that the end of the round is tested too.
    if (outcome != Outcome::won) return;
    while (first<game_levelclear_mgr>()->state != round_state_results) ASSERT_NO_THROW(run.frame());
}

class EveryFight : public testing::TestWithParam<int> {};

TEST_P(EveryFight, IsPlayedWithoutAFault) {
    const int level = GetParam();
    const int characters = level == level_count ? 1 : character_count;
    for (int character = 0; character < characters; ++character) {
        // In the short form, each character meets every setup over the levels.
        for (int turn = 0; turn < rounds_to_play(1, setup_count); ++turn) {
            // Level 3 with character 2 starts at setup 5. The ten turns of the long form go on
            // from there and wrap round, so they meet each setup once.
            play(level, character, (level + character + turn) % setup_count, rounds_to_play(25, 100));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, EveryFight, testing::Range(1, level_count + 1), testing::PrintToStringParamName());

TEST(Inspector, FindsEachKindOfFault) {
    // Each entry pairs a part of the expected message with the act that provokes it. The lambdas
    // capture nothing, which lets them be plain function pointers; they reach the fight through
    // globals.
    const std::pair<std::string_view, void (*)()> mishaps[] = {
        {"lost outside", [] { first<Fired>()->y = -1000; }},
        {"no finite number", [] { first<Fired>()->y = std::nan(""); }},
        {"clock is stuck", [] { game_clock.time_delta = 0; }},
        {"round is stuck", [] { first<game_levelclear_mgr>()->state = round_state_cutin; }},
        {"is stuck in state 30", [] { battle.boss_obj->state = 30; }},
        {"no power",
         [] {
             battle.forcus_point = 0;
             for (Fired& bullet : each<Fired>()) bullet.projectile_destroy();
         }},
    };
    for (const auto& [complaint, cause] : mishaps) {
        Harness game;
        game.enter_battle(2);
        // Several mishaps use first<Fired>() without a check, so a bullet must exist before they
        // are let loose.
        ASSERT_TRUE(game.run_until([] { return battle.game_start && first<Fired>(); }));
        cause();

        // The game stands still meanwhile, so that the mishap lasts.
        Inspector inspector;
        // Stays empty if the inspector never complains, and the search below then fails. The long
        // loop gives faults that depend on time a chance to show, and the first Fault ends it.
        std::string found;
        try {
            for (int frame = 0; frame < 100 * frames_per_second; ++frame) inspector.inspect();
        } catch (const Fault& fault) {
            found = fault.what();
        }
        EXPECT_NE(found.find(complaint), std::string::npos) << complaint << ", but: " << found;
    }
}

}  // namespace
