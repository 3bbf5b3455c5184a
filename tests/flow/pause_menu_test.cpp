/*
 * Checks how the menu opens, closes, saves and leads from room to room, on the title, in level
 * select and in battle, and how the credit page scrolls. Input goes through a MenuPlayer, and
 * results are read from globals such as battle, music, progress and save_state. Many expectations
 * count frames, so it matters that choose, confirm and start run one frame beyond the press
 * itself, while a bare press does not.
 */
#include "core/ads.h"
#include "core/battle_state.h"
#include "core/music.h"
#include "core/save.h"
#include "engine/draw_list.h"
#include "flow/title.h"
#include "tests/flow/menu_player.h"

namespace {

void begin_fight(MenuPlayer& player) {
    // The ASSERT below leaves only this helper when it fails; the test that called it goes on.
    player.enter_battle(1);
    ASSERT_TRUE(player.run_until([] { return battle.game_start; }));
}

TEST(Title, IgnoresInputUntilItOpensAndThenNeverCloses) {
    // A plain Harness, since the constructor of MenuPlayer would wait until the menu is open. The
    // 44 presses alternate between Escape and Z and must all be ignored; the Escape after them is
    // the first to count.
    Harness game;
    game.boot();
    for (int frame = 0; frame < 44; ++frame) game.press(frame % 2 ? Key::z : Key::escape);
    EXPECT_EQ(MenuPlayer::menu().state, pause_state_closed);
    EXPECT_EQ(music.bgm_id, no_track);

    game.press(Key::escape);
    EXPECT_EQ(MenuPlayer::menu().state, pause_state_open);
    EXPECT_EQ(music.bgm_id, title_track);
    game.run(40);
    EXPECT_EQ(first<hud_title_logo>()->alpha, 1) << "time runs on behind the title's menu";
}

TEST(Title, ForgetsTheCharacterButNotTheLevelAndSavesOnExit) {
    MenuPlayer player;
    progress.level_id = 4;
    progress.chara_id = chara_jasper;
    player.enter_room(rm_title);
    player.wait_for_title();
    EXPECT_EQ(progress.level_id, 4);
    EXPECT_EQ(progress.chara_id, chara_alex);

    // The counter goes up by one with a save, so the difference shows both that the exit saved and
    // that it did so once.
    const auto saves = save_state.save_data_version_local;
    player.choose(pause_item_exit_game);
    EXPECT_TRUE(quit_requested());
    EXPECT_EQ(save_state.save_data_version_local, saves + 1);
}

TEST(PauseMenu, ThePressThatOpensAPageDoesNotActOnIt) {
    MenuPlayer player;
    for (const auto& [item, page] : {std::pair{pause_item_palette, pause_page_palette},
                                     {pause_item_credit, pause_page_credit},
                                     {pause_item_option, pause_page_option}}) {
        player.choose(item);
        // Had the opening press acted on the page as well, the main page would be back by now,
        // since a single confirm on a newly opened page is enough to leave it.
        EXPECT_EQ(player.menu().substate, page);
        player.confirm();
        EXPECT_EQ(player.menu().substate, pause_page_main);
    }
    player.choose(pause_item_option);
    player.choose(option_item_language);
    EXPECT_EQ(player.menu().substate, pause_page_language);
    // From the language page the start button goes up one level, to the option page, and does not
    // close the menu.
    player.start();
    EXPECT_EQ(player.menu().substate, pause_page_option);
}

TEST(PauseMenu, ResumeSavesAndReturnsControlAStepLater) {
    MenuPlayer player;
    player.visit_level_select();
    const auto saves = save_state.save_data_version_local;
    player.start();
    player.move(1);
    EXPECT_EQ(time_delta(), 0);
    player.start();
    EXPECT_EQ(save_state.save_data_version_local, saves) << "the start button closes without saving";

    player.start();
    // A bare press, because the extra frame of confirm() would hide the step in which control has
    // not yet come back.
    player.press(Key::z);
    EXPECT_FALSE(battle.controlable);
    player.run();
    EXPECT_TRUE(battle.controlable);
    EXPECT_EQ(time_delta(), 1);
    EXPECT_EQ(save_state.save_data_version_local, saves + 1);
    // The Z that resumed must not act on level select as well, nor may the step to the right made
    // in the menu have changed the level.
    EXPECT_EQ(player.level_select_state(), levelselect_state_browse);
    EXPECT_EQ(progress.level_id, 1);
}

TEST(PauseMenu, HoldsTimeStillDuringTheBreakCutIn) {
    MenuPlayer player;
    begin_fight(player);
    battle.cutin_count = cutin_count_max;
    player.run(2);
    player.start();
    // Twice cutin_count_max, so that a cut-in counted down by frames would run out during the
    // pause and show if time then moved.
    for (int frame = 0; frame < 2 * cutin_count_max; ++frame) {
        ASSERT_EQ(time_delta(), 0) << "frame " << frame;
        player.run();
    }
}

TEST(PauseMenu, OnlyRetryKeepsTheBattleMusic) {
    MenuPlayer player;
    for (const auto& [item, room] : {std::pair{pause_item_retry, rm_main},
                                     {pause_item_level_select, rm_levelselect},
                                     {pause_item_to_title, rm_title}}) {
        begin_fight(player);
        player.start();
        player.choose(item);
        EXPECT_EQ(music.bgm_id, room == rm_main ? boss_data[1].bgm : no_track);
        // choose has already run a frame after its press. For 34 more the menu is still leaving,
        // and the one after them brings the new room.
        player.run(34);
        EXPECT_EQ(player.menu().state, pause_state_leaving);
        player.run();
        EXPECT_EQ(current_room(), room);
        EXPECT_EQ(player.menu().state, pause_state_closed);
        EXPECT_EQ(game_clock.time_mod, 1);
    }
}

TEST(PauseMenu, OnAPhoneATouchInTheMiddleOfTheFieldOpensIt) {
    MenuPlayer player({.os = os_kind_android});
    // The menu opens for y from 40 to 195, both included, and each bound is tried with the pixel
    // beyond it. Writing 39.0 makes y a double in the first pair, and the whole numbers after it
    // convert to that.
    for (const auto& [y, opens] : {std::pair{39.0, false}, {40, true}, {195, true}, {196, false}}) {
        player.visit_level_select();
        player.tap({72, y});
        EXPECT_EQ(player.menu().is_open(), opens) << "y " << y;
        if (opens) player.choose(pause_item_resume);
    }

    player.enter_battle(1);
    player.run_until([] { return first<game_pause_mgr>() && battle.pausable; });
    player.start();
    EXPECT_FALSE(player.menu().is_open()) << "not before the fight";
}

TEST(PauseMenu, LeavingABattleOnAPhoneWaitsForTheInterstitialButNotForEver) {
    const struct {
        bool online;
        int ad_frames;
        int least, most;
    } cases[] = {{false, 30, 35, 35}, {true, 30, 60, 70}, {true, 1000, 105, 105}};
    // Offline there is nothing to wait for, and leaving takes the usual 35 frames. An ad of 30
    // frames stretches this to between 60 and 70, and one of 1000 is not waited out: the room
    // changes after 105.
    for (const auto& [online, ad_frames, least, most] : cases) {
        MenuPlayer player({.os = os_kind_ios, .online = online, .services = {.card_frames = ad_frames}});
        begin_fight(player);
        player.start();
        player.choose(pause_item_level_select);
        // Taken after choose, so the way to the item and its press are not counted.
        const int begun = player.frames_run();
        player.run_until([] { return current_room() == rm_levelselect; });
        EXPECT_GE(player.frames_run() - begun, least);
        EXPECT_LE(player.frames_run() - begun, most);
        // On arrival the flag is still set only in the case where the wait ended before the ad
        // did.
        EXPECT_EQ(ads.admob_interstitial_showed, ad_frames == 1000);
    }
}

TEST(PauseMenu, APhoneReachesTheBattleAndItsAchievementsByTouchAlone) {
    for (const OsKind os : {os_kind_android, os_kind_ios}) {
        MenuPlayer player({.os = os});
        player.choose(pause_item_achievements);
        EXPECT_NE(player.stand_ins().backstage.card(), "");
        // Lets the card run its time before the menu is touched again.
        player.run(player.conditions().card_frames);

        player.choose(pause_item_level_select);
        player.wait_for_level_select();
        player.confirm();
        player.wait_for_level_select(levelselect_state_chara_select);
        player.confirm();
        EXPECT_TRUE(player.run_until([] { return current_room() == rm_main; }));
    }
}

TEST(Credits, ScrollThreePixelsAFrameAndStopAtBothEnds) {
    MenuPlayer player;
    CreditPage page;
    // This page is not the menu's own, so it is stepped by hand after each frame to read that
    // frame's keys. The key is released at the end, or it would still be held in the next call.
    const auto scroll = [&](Key key, int frames) {
        player.hold(key);
        for (int i = 0; i < frames; ++i) {
            player.run();
            page.step();
        }
        player.release(key);
        return page.credit_yoffset;
    };
    // 60 frames of 3 pixels make 180. From there the end at 69 * 9 - 150 = 471 is 97 frames away,
    // and the way back from it to 0 takes 157, so 200 frames run well into either stop.
    EXPECT_NEAR(scroll(Key::down, 60), 180, 0.01);
    EXPECT_EQ(scroll(Key::right, 200), 69 * 9 - 150);
    EXPECT_EQ(scroll(Key::up, 200), 0);
}

// The text scrolls behind a band of 16 pixels at the bottom, on a phone too.
TEST(Credits, TheBottomBandIsTheSameWithTouchButtons) {
    for (const OsKind os : {os_kind_linux, os_kind_android}) {
        const MenuPlayer player({.os = os});
        draw_list.commands.clear();
        CreditPage().draw({72, 75});
        // The band has to be the last command, as it covers the text drawn before it. Corners 0
        // and 2 lie opposite each other, and the top edge is 256 - 16 = 240.
        const auto& band = std::get<QuadDraw>(draw_list.commands.back());
        EXPECT_EQ(band.corners[0], (Vec{0, 240})) << os;
        EXPECT_EQ(band.corners[2], (Vec{145, 257})) << os;
    }
}

TEST(HighScoreRoom, HasTheLevelSelectsMenu) {
    MenuPlayer player;
    player.visit_level_select();
    // A copy, not a reference, because the list must outlast the change to a room with a menu of
    // its own.
    const auto items = player.menu().main_page.pause_items;
    player.enter_room(rm_highscore);
    EXPECT_EQ(player.menu().main_page.pause_items, items);
    player.start();
    player.choose(pause_item_level_select);
    EXPECT_EQ(music.bgm_id, no_track);
    player.wait_for_level_select();
}

}  // namespace
