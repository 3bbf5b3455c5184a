// The game from its title to the results and back, by nothing but the player's buttons.

#include "combat/arena.h"
#include "combat/player.h"
#include "core/boss_data.h"
#include "core/music.h"
#include "core/pause_menu.h"
#include "core/platform.h"
#include "core/service_ids.h"
#include "flow/levelselect/level_select.h"
#include "flow/records.h"
#include "tests/flow/rounds.h"

namespace {

using Names = std::vector<std::string>;

// A chain of 30 in 20 seconds, which earns all three stars on the levels it is used for.
constexpr Score three_stars{30, 20};

// Works the game by the keyboard, or on a phone by touch.
class MenuWalk : public Harness {
public:
    using Harness::Harness;

    void confirm() { push(Key::z, arena::shot_button); }
    void next_item() { push(Key::right, arena::dpad_right + Vec{10, 0}); }
    void pause() { push(Key::escape, {72, 100}); }
    void reach(RoomId room) {
        ASSERT_TRUE(run_until([&] { return current_room() == room; }, 600));
    }

    // The title counts as ready once its menu is open; a confirmation before that could be lost.
    void leave_title() {
        boot();
        ASSERT_TRUE(run_until(pause_menu_open));
        confirm();
        reach(rm_levelselect);
    }

    // From the level select, with the level on show, to the first frame of its fight.
    void play_level() {
        // Confirming takes two steps: the first opens the character choice, the second accepts the
        // character on show. The cut-in is awaited before the fight so that a skipped state is
        // noticed.
        await_control(*this);
        run(30);
        confirm();
        ASSERT_TRUE(run_until([] { return first<game_levelselect_mgr>()->state == levelselect_state_chara_select; }));
        confirm();
        reach_round(*this, round_state_cutin);
        reach_round(*this, round_state_fight);
        run();
    }

    // Confirms every pop-up that comes, and returns their titles' keys.
    Names dismiss_popups() {
        Names titles;
        // Control is awaited before each look, because a pop-up takes no input while it comes in.
        // The title is read before confirming, as the pop-up may be gone afterwards. On return no
        // pop-up is shown and the game takes input.
        for (await_control(*this); popup(); await_control(*this)) {
            titles.push_back(popup()->title_key);
            confirm();
        }
        return titles;
    }

    // Returns the pop-ups of the results.
    Names clear_level(Score score) {
        play_level();
        win(*this, score);
        Names titles = dismiss_popups();
        // With the pop-ups gone, this confirmation leaves the results. Pop-ups of the level select
        // are not in the returned list; the caller dismisses those separately.
        confirm();
        reach(rm_levelselect);
        return titles;
    }

    void clear_first_three_levels() {
        leave_title();
        // Clearing level 1 unlocks nothing at the results, but announces new levels back in the
        // level select. On a phone an advertisement comes in between and has to be waited out
        // first.
        EXPECT_EQ(clear_level(three_stars), Names{});
        EXPECT_EQ(card(), platform.is_mobile() ? "Advertisement" : "");
        wait_out_card();
        EXPECT_EQ(dismiss_popups(), Names{"levelunlock"});

        // The level select already shows level 2 here, so no step to the next item is needed.
        // Before the third fight one is.
        EXPECT_EQ(clear_level({7, 100}), Names{"paletteunlock"});
        wait_out_card();
        EXPECT_EQ(dismiss_popups(), Names{});

        next_item();
        EXPECT_EQ(clear_level({40, 20}), (Names{"paletteunlock", "charaunlock"}));
    }

    const std::string& card() { return stand_ins().backstage.card(); }
    // Returns at once when no card is up, so it can be called on every platform.
    void wait_out_card() {
        ASSERT_TRUE(run_until([&] { return card().empty(); }));
    }

private:
    static const hud_draw_unlock* popup() {
        for (const hud_draw_unlock& widget : each<hud_draw_unlock>()) {
            if (widget.shown) return &widget;
        }
        return nullptr;
    }

    // The extra frame lets the game act on the input before the caller looks at the outcome.
    void push(Key key, Vec spot) {
        platform.is_mobile() ? tap(spot) : press(key);
        run();
    }
};

class WholeLoop : public testing::TestWithParam<OsKind> {};

TEST_P(WholeLoop, ThreeClearsAreThereInTheNextRun) {
    const TempFolder saves;
    const HarnessOptions options{.os = GetParam(), .save_dir = saves.path()};
    // A temporary, gone at the end of this statement, so the first run is over before the second
    // one boots from the same folder.
    MenuWalk(options).clear_first_three_levels();

    MenuWalk game(options);
    game.boot();
    EXPECT_EQ(progress.resultdata_maxchain[2], 7);
    // 100 seconds read as 01:40:00. The added millisecond keeps a time that rounding left a hair
    // below from showing as one hundredth less.
    EXPECT_EQ(ms_to_time(progress.resultdata_time[2] + 1), "01:40:00");
    // Level 2, with a chain of 7 in 100 seconds, is the one that falls short of three stars.
    EXPECT_EQ((std::array{recorded_stars(1), recorded_stars(2), recorded_stars(3), recorded_stars(4)}),
              (std::array{3, 2, 3, 0}));
    EXPECT_TRUE(level_is_open(5));
    EXPECT_FALSE(level_is_open(6));
    EXPECT_EQ(std::ranges::count(progress.palette_progress, true), 5);
    EXPECT_TRUE(progress.character_progress[chara_blob_raider]);
    // Linux has no service to count for, so the number of defeats stays at 0 there although the
    // levels' results are kept.
    EXPECT_EQ(progress.defeat_num, GetParam() == os_kind_linux ? 0 : 3);
    // Progress itself keeps the floor's three-star count on iOS; on Windows and Android the
    // service holds it, as checked below.
    EXPECT_EQ(progress.maxstar[0], GetParam() == os_kind_ios ? 2 : 0);

    // No goal is reached yet, so Game Center has heard nothing.
    const StandIns& received = game.stand_ins();
    EXPECT_EQ(received.game_center.achievements.listing(), "");
    if (GetParam() == os_kind_windows) {
        // Two levels with three stars, a best chain of 40, and 30 + 7 + 40 = 77 in total.
        for (const auto& [stat, value] : std::map<std::string, int>{
                 {"DEFEATNUM", 3}, {"TOTAL_MAXSTAR", 2}, {"MAXSTAR_1", 2}, {"MAXCHAIN", 40}, {"TOTALCHAIN", 77}}) {
            EXPECT_EQ(received.steam.stat(stat), value) << stat;
        }
    } else {
        EXPECT_EQ(received.steam.stats.listing(), "");
    }
    if (GetParam() == os_kind_android) {
        // Play Games gets steps instead of values: its best chain stands at 2 where Steam's reads
        // 40. The total is 77 on both.
        for (const auto& [id, steps] : std::map<std::string_view, int>{{google_play_acv_defeatnum, 3},
                                                                       {google_play_acv_total_maxstar, 2},
                                                                       {google_play_acv_maxstar[0], 2},
                                                                       {google_play_acv_maxchain, 2},
                                                                       {google_play_acv_totalchain, 77}}) {
            EXPECT_EQ(received.play_games.achievements.get(id), steps) << id;
        }
    } else {
        EXPECT_EQ(received.play_games.achievements.listing(), "");
    }
}

TEST_P(WholeLoop, LoseRetryAndLeaveByThePauseMenu) {
    MenuWalk game({.os = GetParam()});
    game.leave_title();
    game.play_level();
    lose(game);

    const Voice track = music.bgm;
    // On a phone the first row of the game-over menu offers the video, so retrying is one row
    // further.
    if (platform.is_mobile()) game.next_item();
    game.confirm();
    reach_round(game, round_state_intro);
    if (platform.is_mobile()) {
        game.run(40);
        EXPECT_EQ(game.card(), "Advertisement");
        EXPECT_EQ(round_state(), round_state_intro) << "the new battle waits behind the ad";
    }
    reach_round(game, round_state_fight);
    game.run();
    EXPECT_EQ(battle.hp, battle.hp_max);
    // The same voice is still playing, so the retry has not started the track anew.
    EXPECT_EQ(music.bgm, track);

    game.pause();
    game.next_item();
    game.next_item();
    game.confirm();
    game.reach(rm_levelselect);
    // One fight was lost and the other abandoned, so the level must have no result.
    EXPECT_FALSE(level_has_result(1));
    await_control(game);
}

INSTANTIATE_TEST_SUITE_P(Platforms, WholeLoop,
                         testing::Values(os_kind_linux, os_kind_windows, os_kind_android, os_kind_ios));

class RewardedVideo : public testing::TestWithParam<OsKind> {};

TEST_P(RewardedVideo, ContinuesTheFightOnlyIfWatchedToItsEnd) {
    MenuWalk game({.os = GetParam(), .services = {.video_skipped = true}});
    game.leave_title();
    game.play_level();
    // Recognisable values, set before the defeat, to tell a continued fight from a fresh one.
    battle.timer = 30;
    battle.boss_hp = 17;
    lose(game);

    game.confirm();
    EXPECT_EQ(game.card(), "Video advertisement");
    EXPECT_EQ(music.bgm_id, no_track);
    game.wait_out_card();
    // A skipped video leads back to the menu instead of the fight.
    game.run(2);
    EXPECT_EQ(round_state(), round_state_gameover_menu);
    EXPECT_FALSE(battle.controlable) << "the rows come in again first";

    game.conditions().video_skipped = false;
    // The conditions can change while the game runs, but the confirmation has to wait until the
    // rows have come in and take input.
    await_control(game);
    game.confirm();
    reach_round(game, round_state_continue);
    reach_round(game, round_state_fight);
    game.run(5);
    EXPECT_EQ(battle.hp, battle.hp_max);
    EXPECT_EQ(battle.boss_hp, 17);
    // At 60 frames a second, 0.1 s is the six or so frames played since continuing; the tolerance
    // is a little over one frame.
    EXPECT_NEAR(battle.timer, 30.1, 0.02);
    EXPECT_FALSE(battle.player_vulnerable());
    EXPECT_EQ(music.bgm_id, boss_data[1].bgm);

    const double x = player().x;
    // In a fight the same input is a push to the right, which shows that the player is in control
    // again.
    game.next_item();
    EXPECT_GT(player().x, x);
}

TEST_P(RewardedVideo, OfflineTheButtonDoesNothingAndNoAdDelaysTheExit) {
    MenuWalk game({.os = GetParam(), .online = false});
    start_fight(game, 2);
    lose(game);
    game.confirm();
    EXPECT_EQ(round_state(), round_state_gameover_menu);

    // Three steps down from the video's row lead to the row that leaves the battle.
    for (int presses = 0; presses < 3; ++presses) game.next_item();
    game.confirm();
    // Too few frames for an advertisement to be shown and waited out, so arriving in time means
    // there was none.
    game.run(35);
    EXPECT_EQ(current_room(), rm_levelselect);
    EXPECT_EQ(game.card(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, RewardedVideo, testing::Values(os_kind_android, os_kind_ios));

}  // namespace
