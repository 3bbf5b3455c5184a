#include "combat/shield.h"
#include "core/boss_data.h"
#include "core/service_ids.h"
#include "flow/menu/pause_menu.h"
#include "flow/records.h"
#include "tests/flow/rounds.h"
#include "tests/support/battle.h"

namespace {

void clear(Harness& game, int level, Score score = {}) {
    start_fight(game, level);
    win(game, score);
}

// The two records come from different fights: chain 12 from the first, 60 s from the second,
// stored as 60,000 ms. Together they are worth three stars, though no single fight was, so the
// star count sent to Steam stays at 0.
TEST(Results, TheBestTimeAndTheBestChainAreKeptApart) {
    Harness game({.os = os_kind_windows});
    clear(game, 2, {12, 130});
    clear(game, 2, {0, 60});
    EXPECT_EQ(progress.resultdata_maxchain[2], 12);
    EXPECT_DOUBLE_EQ(progress.resultdata_time[2], 60'000);
    EXPECT_EQ(recorded_stars(2), 3);
    EXPECT_EQ(game.stand_ins().steam.stat("TOTAL_MAXSTAR"), 0) << "neither fight had three stars by itself";

    clear(game, 2, {9, 70});
    EXPECT_DOUBLE_EQ(progress.resultdata_time[2], 60'000);
    // Chains add up over repeated clears, 12 + 0 + 9 = 21, while the level counts as defeated
    // once.
    EXPECT_EQ(progress.totalchain, 21);
    EXPECT_EQ(game.stand_ins().steam.stat("DEFEATNUM"), 1);
    EXPECT_EQ(game.stand_ins().steam.stat("TOTAL_MAXSTAR"), 0) << "the records had them already";
}

TEST(Results, ASecondClearCanBeLeftOnceThePanelIsComplete) {
    Harness game;
    clear(game, 2);
    clear(game, 2);
    // The loop presses 155 times, which must not leave the results; press 156 does. The boss's
    // result flag is already set by then.
    for (int frame = 1; frame < 156; ++frame) game.press(Key::z);
    EXPECT_EQ(round_state(), round_state_results);
    EXPECT_TRUE(battle.boss_obj->result);
    game.press(Key::z);
    EXPECT_EQ(round_state(), round_state_leave);
}

// Each harness in the loop goes away with its pop-ups unconfirmed, and the last one boots from the
// same folder. The unlocks must therefore be saved by the time the results have recorded the win.
TEST(Results, QuittingBeforeThePopUpsLosesNoUnlock) {
    const int with_character = level_with([](const BossData& row) { return row.unlock_chara != 0; });
    const int with_crt_mode = level_with(&BossData::unlocks_crt_mode);
    const TempFolder saves;
    // The order matters: the character's level goes first, so that CRT mode is still locked when
    // its flag is checked after that clear.
    for (const int level : {with_character, with_crt_mode}) {
        Harness game({.save_dir = saves.path()});
        clear(game, level);
        EXPECT_EQ(progress.crtmode_unlocked, level == with_crt_mode);
    }

    Harness game({.save_dir = saves.path()});
    game.boot();
    for (const int level : {with_character, with_crt_mode}) {
        for (const int palette : boss_data[level].unlock_palettes) {
            EXPECT_TRUE(progress.palette_progress[palette]) << palette;
        }
    }
    EXPECT_TRUE(progress.character_progress[boss_data[with_character].unlock_chara]);
    EXPECT_TRUE(progress.crtmode_unlocked);
}

TEST(Results, CrtModeIsAnnouncedAfterThePalettesAndOfferedAtOnce) {
    Harness game;
    clear(game, level_with(&BossData::unlocks_crt_mode));
    const auto crt_offered = [] {
        return std::ranges::count(first<game_pause_mgr>()->option_page.option_items, option_item_crt_mode) > 0;
    };
    // The first pop-up to take input is the palettes' one. Confirming it brings up the CRT one,
    // and the option must be in the pause menu while that pop-up is still on screen.
    await_control(game);
    EXPECT_FALSE(crt_offered());

    game.press(Key::z);
    await_control(game);
    EXPECT_TRUE(crt_offered());
    for (const hud_draw_unlock& popup : each<hud_draw_unlock>()) {
        EXPECT_EQ(popup.shown, popup.chara == unlock_popup_crt_mode);
    }
}

// One clear short of every goal.
void clear_the_last_level_for_every_goal(Harness& game) {
    game.boot();
    // Level 6 belongs to the floor at index 1, which the services call MAXSTAR_2. The chain of 50
    // carries the total from 9990 to 10,040, past the goal of 10,000.
    progress.defeat_num = progress.maxstar_total = level_count - 1;
    progress.maxstar[1] = levels_per_floor - 1;
    progress.totalchain = 9990;
    clear(game, 6, {50, 10});
}

TEST(Stats, GameCenterHearsOfEachGoalAsItIsReached) {
    Harness game({.os = os_kind_ios});
    clear_the_last_level_for_every_goal(game);
    EXPECT_EQ(game.stand_ins().game_center.achievements.listing(),
              "ACV_DEFEATNUM 1\nACV_MAXCHAN_1 1\nACV_MAXSTAR_2 1\nACV_TOTALCHAIN_2 1\nTOTAL_MAXSTAR 1\n");
}

// Steam's total gets just the 10 it lacks, 9990 to 10,000, while progress takes the full 50. The
// best chain is compared with Steam's own value, so 50 is sent although progress already holds 99.
TEST(Stats, SteamsTotalStopsAtItsGoalAndItsBestChainIsItsOwn) {
    Harness game({.os = os_kind_windows});
    SteamStandIn& steam = game.stand_ins().steam;
    steam.stats.set("TOTALCHAIN", 9990);
    game.boot();
    progress.overall_maxchain = 99;
    clear_the_last_level_for_every_goal(game);
    EXPECT_EQ(steam.stats.listing(), "DEFEATNUM 1\nMAXCHAIN 50\nMAXSTAR_2 1\nTOTALCHAIN 10000\nTOTAL_MAXSTAR 1\n");
    EXPECT_TRUE(steam.has_achievement("ACV_TOTALCHAIN_2"));
    EXPECT_EQ(progress.totalchain, 10'040);
}

TEST(Stats, CountsThatTheServicesHoldAtTheirLargestStayThere) {
    constexpr int largest = std::numeric_limits<int>::max();
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        Harness game({.os = os});
        Ledger& counts =
            os == os_kind_windows ? game.stand_ins().steam.stats : game.stand_ins().play_games.achievements;
        // The names of both services go into whichever ledger is tested. Those the service doesn't
        // use simply keep their value.
        for (std::string_view name : std::initializer_list<std::string_view>{
                 "DEFEATNUM", "TOTAL_MAXSTAR", "MAXSTAR_2", "MAXCHAIN", "TOTALCHAIN", google_play_acv_defeatnum,
                 google_play_acv_total_maxstar, google_play_acv_maxstar[1], google_play_acv_maxchain,
                 google_play_acv_totalchain}) {
            counts.set(name, largest);
        }
        clear_the_last_level_for_every_goal(game);
        // One more on top of the largest int would typically wrap to a negative number, so a minus
        // sign anywhere in the listing gives it away.
        EXPECT_EQ(counts.listing().find('-'), std::string::npos) << "a count went round:\n" << counts.listing();
        EXPECT_EQ(counts.get(os == os_kind_windows ? "DEFEATNUM" : google_play_acv_defeatnum), largest);
    }
}

// The level's own record doesn't depend on the service: it is kept even though the defeat isn't
// counted.
TEST(Stats, NothingIsCountedWhileSteamIsNotRunning) {
    Harness game({.os = os_kind_windows, .services = {.available = false}});
    clear(game, 2, {20, 10});
    EXPECT_EQ(progress.defeat_num, 0);
    EXPECT_TRUE(level_has_result(2));
}

// A boss of the tests' own, which says at the results that the fight earned it something.
class Judge : public o_boss_parent {
    void create() override {
        boss_init(100);
        alpha = 1;
    }
    void post_results_achievements() const override { post_achievement(ACV_RALLY); }
};

TEST(Stats, TheBossSaysWhatAWonFightEarnedWhereAServiceCounts) {
    const struct {
        OsKind os;
        bool won;
        bool earned;
    } cases[] = {
        {os_kind_windows, true, true},
        {os_kind_android, true, true},
        {os_kind_windows, false, false},
        {os_kind_linux, true, false},
    };
    for (const auto& [os, won, earned] : cases) {
        // No level has this boss, so it fights on the placeholder level.
        Battle game(kind<Judge>, chara_alex, {.os = os});
        if (won) {
            win(game);
        } else {
            lose(game);
        }
        const auto& stand_ins = game.stand_ins();
        // Both services are asked on every platform, so a post to the wrong one would show up in
        // the Linux case as well.
        const bool posted = stand_ins.steam.has_achievement("ACV_RALLY") ||
                            stand_ins.play_games.achievements.get(google_play_id(ACV_RALLY));
        EXPECT_EQ(posted, earned) << os << won;
    }
}

}  // namespace
