#include "core/battle_state.h"
#include "core/music.h"
#include "core/palette.h"
#include "core/service_ids.h"
#include "flow/levelselect/level_unlocks.h"
#include "flow/records.h"
#include "tests/flow/menu_player.h"
#include "tests/flow/rounds.h"
#include "tests/flow/small_print.h"

namespace {

// Enough frames for a slide between levels to come to rest.
constexpr int slide_frames = 22;

// Looks the instance up anew on each call, as a later visit may have made another. The level
// select screen must be showing, since the result is dereferenced unchecked.
hud_draw_unlock& popup() {
    return *first<hud_draw_unlock>();
}

// Waits for control first, because the popup takes no press while it rises. A failed ASSERT leaves
// only this helper, and the calling test goes on.
void dismiss_popup(MenuPlayer& player) {
    ASSERT_TRUE(player.run_until([] { return battle.controlable; }));
    player.confirm();
    ASSERT_TRUE(player.run_until([] { return !popup().shown; }, 20));
}

// Confirms whichever level is selected, so that level has to be open.
void open_character_choice(MenuPlayer& player) {
    player.visit_level_select();
    player.confirm();
    player.wait_for_level_select(levelselect_state_chara_select);
}

TEST(LevelUnlocks, AFloorOpensWhenTheOneBeforeIsWhollyCleared) {
    const MenuPlayer player;
    EXPECT_TRUE(unlock_levels().empty());
    record_clears(1, 1);
    EXPECT_EQ(unlock_levels(), (std::vector{2, 3, 4, 5}));
    // Goes from floor to floor: with levels 1 to 4 cleared nothing opens, and clearing 5 opens 6
    // to 10. It ends before the last floor, which has none after it.
    for (int last = 5; last < level_count; last += levels_per_floor) {
        record_clears(1, last - 1);
        EXPECT_TRUE(unlock_levels().empty());
        record_clears(last, last);
        EXPECT_EQ(unlock_levels(), (std::vector{last + 1, last + 2, last + 3, last + 4, last + 5}));
    }
}

TEST(LevelSelect, AnnouncesNewLevelsOnceAndSlidesToTheFirst) {
    // Declared outside the block so that the saves outlast the first player and the second one
    // starts from them.
    const TempFolder saves;
    {
        MenuPlayer player({.save_dir = saves.path()});
        record_clears(1, 1);
        player.visit_level_select();
        std::vector<std::string> second_to_fifth;
        for (int level = 2; level <= 5; ++level) second_to_fifth.emplace_back(boss_data[level].name);
        EXPECT_EQ(popup().unlock_palette_name, second_to_fifth);
        // These presses come while the popup is still rising. They must neither close it nor move
        // the selection, which slides to level 2 by itself.
        for (int i = 0; i < 8; ++i) {
            player.move(1);
            player.confirm();
        }
        player.run(slide_frames);
        EXPECT_TRUE(popup().shown) << "it cannot be dismissed while it rises";
        EXPECT_EQ(progress.level_id, 2);

        // The following presses go to the pause menu, and its confirm must not reach the popup
        // behind it.
        player.start();
        player.move(2);
        player.confirm();
        player.run(20);
        player.start();
        player.start();
        player.run(20);
        EXPECT_TRUE(popup().shown) << "nor from within the pause menu";
        dismiss_popup(player);
        EXPECT_EQ(player.level_select_state(), levelselect_state_browse);
    }
    // A new game on the same saves: the levels are still open, but the announcement is not
    // repeated.
    MenuPlayer player({.save_dir = saves.path()});
    EXPECT_TRUE(level_is_open(5));
    player.visit_level_select();
    EXPECT_FALSE(popup().shown);
}

TEST(LevelSelect, CongratulatesOnceWhenEveryLevelIsCleared) {
    MenuPlayer player;
    record_clears(1, level_count);
    player.visit_level_select();
    EXPECT_TRUE(popup().shown && popup().cleared);
    dismiss_popup(player);
    // The records are unchanged, so the second visit has nothing new to congratulate on.
    player.visit_level_select();
    EXPECT_FALSE(popup().shown);
}

TEST(LevelSelect, BrowsesLockedLevelsUpToBothEnds) {
    MenuPlayer player;
    player.visit_level_select();
    // More moves than there are levels, so the selection must stop at the end and not wrap round.
    // The way back does the same at level 1.
    player.move(35);
    player.run(slide_frames);
    EXPECT_EQ(progress.level_id, level_count);
    EXPECT_EQ(palettes.color_palette, &palette_locked);
    EXPECT_FALSE(first<hud_boss_img>()->unlocked);

    player.move(-35);
    player.run(slide_frames);
    EXPECT_EQ(progress.level_id, 1);
    EXPECT_EQ(palettes.color_palette, boss_data[1].palette);
}

TEST(LevelSelect, AConfirmDuringASlideNeverEntersALockedLevel) {
    MenuPlayer player;
    // Tries a confirm at each frame of the slide, from its first to its rest, as the selection
    // changes hands somewhere in between.
    for (int delay = 0; delay <= slide_frames; ++delay) {
        // The round before has slid to level 2, so each one starts again from level 1, the only
        // open level.
        progress.level_id = 1;
        player.visit_level_select();
        player.hold(Key::right);
        player.run(delay);
        player.press(Key::z);
        player.release(Key::right);
        ASSERT_EQ(player.level_select_state(), levelselect_state_browse) << delay << " frames into the slide";
    }
}

TEST(LevelSelect, ItsCardWritesTheRecordsAsTheResultsPanelDoes) {
    MenuPlayer player;
    progress.boss_progress[boss_data[2].uniq_id] = true;
    start_fight(player, 2);
    win(player, {24, 83.5});
    player.run(160);
    // Reads what is on the screen now, so it must be taken before the visit below replaces the
    // panel.
    const std::vector<std::string> results = small_print();
    player.visit_level_select();
    const std::vector<std::string> card = small_print();

    // Formatted from the stored record, so panel and card are compared with the record and not
    // just with each other.
    const std::string time = ms_to_time(progress.resultdata_time[boss_data[2].uniq_id]);
    for (const std::string& row : {std::string("chain : 24"), "time : " + time}) {
        EXPECT_TRUE(std::ranges::count(results, row)) << row << " on the results panel";
        EXPECT_TRUE(std::ranges::count(card, row)) << row << " on the level card";
    }
}

TEST(LevelSelect, ItsMusicResumesWhereTheBattleCutItOff) {
    MenuPlayer player;
    open_character_choice(player);
    // Lets the music get past five seconds. A track that started over would then miss the position
    // below by far more than the 0.1 allowed.
    player.run(300);
    player.confirm();
    player.wait_for_level_select(levelselect_state_leave);
    const double left_at = mixer().position(music.bgm);
    ASSERT_TRUE(player.run_until([] { return current_room() == rm_main; }));

    player.visit_level_select();
    EXPECT_EQ(music.bgm_id, levelselect_track);
    EXPECT_GT(left_at, 5);
    EXPECT_NEAR(mixer().position(music.bgm), left_at, 0.1);
}

TEST(CharacterChoice, PassesLockedCharactersButConfirmsOnlyUnlockedOnes) {
    MenuPlayer player;
    progress.character_progress[chara_king] = true;
    open_character_choice(player);
    // Stops at a locked character: the selection may pass over it, but the confirm must not leave
    // this screen.
    player.move(3);
    player.confirm();
    EXPECT_EQ(player.level_select_state(), levelselect_state_chara_select);

    player.move(10);
    player.run(10);
    player.confirm();
    EXPECT_EQ(progress.chara_id, chara_king);
    // The chosen icon stands at x = 72, and it alone may be fully opaque.
    for (const hud_chara_icon& icon : each<hud_chara_icon>()) EXPECT_EQ(icon.alpha == 1, icon.x == 72);
    EXPECT_TRUE(player.run_until([] { return current_room() == rm_main; }, 90));
}

TEST(CharacterChoice, TheLastLevelIsFoughtWithTheFirstCharacter) {
    MenuPlayer player;
    progress.character_progress.fill(true);
    progress.boss_progress.fill(true);
    progress.level_id = level_count;
    // Another character is chosen beforehand, so the check shows that this level overrides the
    // choice and that moving does not change it.
    progress.chara_id = chara_earth;
    open_character_choice(player);
    player.move(2);
    EXPECT_EQ(progress.chara_id, chara_alex);
    EXPECT_EQ(first<hud_chara_icon>()->x, 72);
}

TEST(CatchUp, SteamsStatsFollowTheRecordsButTheClearCountNeverFalls) {
    MenuPlayer player({.os = os_kind_windows});
    SteamStandIn& steam = player.stand_ins().steam;
    record_clears(1, 9);
    // Full stars for levels 1 to 7 make 5 on the first floor, 2 on the second and 7 in total.
    record_clears(1, 7, true);
    player.visit_level_select();
    EXPECT_EQ(steam.stat("DEFEATNUM"), 9);
    EXPECT_EQ(steam.stat("MAXSTAR_1"), 5);
    EXPECT_EQ(steam.stat("MAXSTAR_2"), 2);
    EXPECT_EQ(steam.stat("TOTAL_MAXSTAR"), 7);

    // More than the 9 clears on record, as if earned elsewhere; the visit must not lower it.
    steam.set_stat("DEFEATNUM", 12);
    player.visit_level_select();
    EXPECT_EQ(steam.stat("DEFEATNUM"), 12);
}

TEST(CatchUp, PhonesReportOnlyGoalsThatAreReached) {
    for (const OsKind os : {os_kind_android, os_kind_ios}) {
        MenuPlayer player({.os = os});
        // One service is asked for a number of steps, the other for any progress at all, so both
        // answer the same question of whether the goal was reported.
        const auto reached = [&](std::string_view play_games_id, int steps, std::string_view game_center_name) {
            StandIns& local = player.stand_ins();
            return os == os_kind_android ? local.play_games.achievements.get(play_games_id) >= steps
                                         : local.game_center.achievements.get(game_center_name) > 0;
        };
        // First all but the last level, then all of them, with the same player. The fifth floor is
        // complete both times, the sixth only the second time.
        for (const int last : {level_count - 1, level_count}) {
            const bool all = last == level_count;
            record_clears(1, last, true);
            player.visit_level_select();
            EXPECT_TRUE(reached(google_play_acv_maxstar[4], 5, "ACV_MAXSTAR_5"));
            EXPECT_EQ(reached(google_play_acv_maxstar[5], 5, "ACV_MAXSTAR_6"), all);
            EXPECT_EQ(reached(google_play_acv_defeatnum, 30, "ACV_DEFEATNUM"), all);
            EXPECT_EQ(reached(google_play_acv_total_maxstar, 30, "TOTAL_MAXSTAR"), all);
            // Stays 0 while the floor is unfinished, even though four of its five levels already
            // have full stars.
            EXPECT_EQ(progress.maxstar[5], all ? 5 : 0);
            EXPECT_EQ(progress.defeat_num, all ? 30 : 0);
        }
    }
}

TEST(CatchUp, IsSkippedWithoutAService) {
    // Linux runs without a service here, and Windows with one that does not answer. All levels are
    // cleared, yet the count kept for reporting stays 0.
    for (const OsKind os : {os_kind_linux, os_kind_windows}) {
        MenuPlayer player({.os = os, .services = {.silent = true}});
        record_clears(1, level_count, true);
        player.visit_level_select();
        EXPECT_EQ(progress.defeat_num, 0);
    }
}

}  // namespace
