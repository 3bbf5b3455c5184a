/*
 * Drives the game on a simulated platform to check how it copes with its services: sign-in at
 * start-up, the system language, achievements and ads. Most tests build a Harness for one
 * operating system, boot it or enter a room, run frames and then read the game's globals, such as
 * settings, ads and game_clock. The harness options and conditions() decide whether a service
 * fails, stays silent or answers late. The ledger tests need no harness: they write a file, open a
 * Ledger on it and compare what it lists or writes back.
 */
#include <gtest/gtest.h>

#include "core/achievements.h"
#include "core/ads.h"
#include "core/clock.h"
#include "core/platform.h"
#include "core/service_ids.h"
#include "core/settings.h"
#include "engine/files.h"
#include "tools/harness/harness.h"

namespace {

// The frame counts are exact, so a change in how long the start-up waits shows here. An answer
// that comes too late counts as none: with answer_frames at 2000 the iOS row ends after 1261
// frames, just like the silent Android row.
TEST(StartUp, EveryPlatformReachesTheTitleHoweverItsServiceBehaves) {
    const struct {
        HarnessOptions options;
        const char* outcome;
        int frames;
    } cases[] = {
        {{.os = os_kind_linux}, "starting a new save", 2},
        {{.os = os_kind_macos}, "starting a new save", 2},
        {{.os = os_kind_windows}, "Sign-in succeeded", 70},
        {{.os = os_kind_windows, .online = false}, "Sign-in failed", 61},
        {{.os = os_kind_windows, .services = {.available = false}}, "Sign-in timed out", 660},
        {{.os = os_kind_android}, "Sign-in succeeded", 80},
        {{.os = os_kind_android, .online = false}, "Sign-in failed", 61},
        {{.os = os_kind_android, .services = {.failing = true}}, "Sign-in failed", 80},
        {{.os = os_kind_android, .services = {.silent = true}}, "Sign-in timed out", 1261},
        {{.os = os_kind_ios}, "Sign-in succeeded", 70},
        {{.os = os_kind_ios, .services = {.available = false}}, "Sign-in failed", 61},
        {{.os = os_kind_ios, .services = {.answer_frames = 2000}}, "Sign-in timed out", 1261},
    };
    for (const auto& row : cases) {
        // The pointer difference is the row's index, which tells the rows apart in a failure
        // message.
        SCOPED_TRACE(&row - cases);
        Harness game(row.options);
        game.boot();
        EXPECT_EQ(current_room(), rm_title);
        EXPECT_EQ(game.frames_run(), row.frames);
        EXPECT_TRUE(game.logged(row.outcome));
    }
}

// The region matters for Chinese, where TW gives the traditional script and HK the simplified one.
// The German row shows that TW alone does not select Chinese, and that a language without texts
// falls back to English.
TEST(StartUp, TheLanguageFollowsTheSystem) {
    const std::tuple<const char*, const char*, Language> cases[] = {{"ja", "JP", lang_japanese},
                                                                    {"zh", "TW", lang_traditional_chinese},
                                                                    {"zh", "HK", lang_simplified_chinese},
                                                                    {"ko", "", lang_korean},
                                                                    {"fr", "CA", lang_french},
                                                                    {"es", "MX", lang_spanish},
                                                                    {"de", "TW", lang_english}};
    for (const auto& [language, region, expected] : cases) {
        // No boot() is needed, as settings.lang is already chosen once the harness is constructed.
        const Harness game({.language = language, .region = region});
        EXPECT_EQ(settings.lang, expected) << language;
    }
}

TEST(Achievements, ReachEachServiceUnderItsOwnName) {
    for (OsKind os : {os_kind_linux, os_kind_windows, os_kind_android, os_kind_ios}) {
        Harness game({.os = os});
        post_achievement(ACV_LOVE);  // lost: nobody is signed in yet
        game.boot();
        post_achievement(ACV_RALLY);

        const StandIns& local = game.stand_ins();
        // Comparing whole listings also shows that the earlier ACV_LOVE was not kept and sent
        // after sign-in. Play Games is asked for a single entry, under the id that
        // google_play_id() gives. On Linux all three stay without the achievement.
        EXPECT_EQ(local.steam.achievements.listing(), os == os_kind_windows ? "ACV_RALLY 1\n" : "");
        EXPECT_EQ(local.game_center.achievements.listing(), os == os_kind_ios ? "ACV_RALLY 1\n" : "");
        EXPECT_EQ(local.play_games.achievements.get(google_play_id(ACV_RALLY)), os == os_kind_android);
    }
}

// GoogleTest builds a new fixture for each test. The first two tests call for an ad at once, so
// they rely on one being loaded when enter_room() returns.
class Advertising : public testing::Test {
protected:
    Advertising() { game.enter_room(rm_highscore); }

    Harness game{{.os = os_kind_android}};
};

TEST_F(Advertising, AClosingInterstitialRestartsTimeAndTheNextOneLoads) {
    admob_call_interstitial();
    EXPECT_TRUE(ads.admob_interstitial_showed);
    // Time is stopped by hand, so the 1 found below must have been written while the ad ran or
    // closed.
    game_clock.time_mod = 0;
    ASSERT_TRUE(game.run_until([] { return !ads.admob_interstitial_showed; }));
    EXPECT_EQ(game_clock.time_mod, 1);

    admob_call_interstitial();
    EXPECT_TRUE(ads.admob_interstitial_faled && !ads.admob_interstitial_showed);
    EXPECT_TRUE(game.run_until([] { return ads.admob_interstitial_loaded; }));
}

// The full video comes first, so the watched flag is already true when the skipped one starts. The
// second pass thus also shows that an earlier reward does not carry over.
TEST_F(Advertising, OnlyAVideoWatchedToItsEndCounts) {
    for (bool skipped : {false, true}) {
        game.conditions().video_skipped = skipped;
        admob_call_rewarded();
        EXPECT_TRUE(ads.admob_rewarded_showed);
        ASSERT_TRUE(game.run_until([] { return !ads.admob_rewarded_showed; }));
        EXPECT_EQ(ads.admob_rewarded_watched, !skipped);
    }
}

TEST_F(Advertising, ALoadedVideoOutlastsAFailedRequest) {
    // Failure is switched on only now, after the fixture has entered its room, so it hits the new
    // request and not the video loaded before.
    game.conditions().failing = true;
    admob_request_rewarded();
    game.run(60);
    admob_call_rewarded();
    ASSERT_TRUE(ads.admob_rewarded_showed);
    EXPECT_TRUE(game.run_until([] { return !ads.admob_rewarded_showed; }));
}

TEST_F(Advertising, LosingTheNetworkEndsTheWaitForAnInterstitial) {
    // A silent service never answers, which leaves the lost network as the thing that ends the
    // wait.
    game.conditions().silent = true;
    admob_call_interstitial();
    host.os.online = false;
    game.run(121);
    // Both flags must be false: the game has noticed that the system is offline, and it no longer
    // counts an ad as showing.
    EXPECT_FALSE(platform.os_online || ads.admob_interstitial_showed);
}

}  // namespace

namespace {

std::filesystem::path ledger_in(const TempFolder& folder) {
    return folder.path() / "achievements.txt";
}

// The expected text shows four rules: a last line without a line break still counts, a number too
// large for an int becomes 2147483647, names are written in sorted order, and set() has stored the
// file by the time it returns.
TEST(Ledger, ABadLineIsSkippedAndTheOthersAreKept) {
    const TempFolder folder;
    ASSERT_TRUE(
        write_file(ledger_in(folder), "ACV_LOVE 1\nnot a line\nACV_RALLY x\n\nMAXCHAIN 99999999999\nDEFEATNUM 7"));
    Ledger ledger(ledger_in(folder));
    ledger.set("ACV_POOL", 1);
    EXPECT_EQ(read_file(ledger_in(folder)), "ACV_LOVE 1\nACV_POOL 1\nDEFEATNUM 7\nMAXCHAIN 2147483647\n");
}

TEST(Ledger, AFileThatCannotBeReadIsMovedAsideAndNeverOverwritten) {
    // The second content is 1,048,577 digits, one byte more than 1 MiB.
    const std::string unreadable[] = {std::string(3, '\xFF') + "\n\x01\x02 3", std::string((1 << 20) + 1, '7')};
    for (const std::string& content : unreadable) {
        const TempFolder folder;
        ASSERT_TRUE(write_file(ledger_in(folder), content));
        Ledger ledger(ledger_in(folder));
        ledger.set("ACV_POOL", 1);
        EXPECT_EQ(read_file(ledger_in(folder)), "ACV_POOL 1\n");
        EXPECT_EQ(std::filesystem::file_size(ledger_in(folder).string() + ".damaged-1"), content.size());
    }
}

TEST(Ledger, AFileAnEditorStoredIsReadAsItWas) {
    // The byte order mark has a literal of its own because a hex escape takes in all hex digits
    // that follow: joined to ACV_LOVE, the last escape would swallow the A and the C.
    for (const std::string_view content :
         {"ACV_LOVE 1\r\nDEFEATNUM 7\r\n",
          "\xEF\xBB\xBF"
          "ACV_LOVE 1\nDEFEATNUM 7\n\n\n",
          "\xEF\xBB\xBF"
          "ACV_LOVE 1\r\nDEFEATNUM 7",
          "ACV_LOVE\t1\nDEFEATNUM  7 \n", "ACV_LOVE 1\t\r\nDEFEATNUM\t \t7\r\n \r\n"}) {
        const TempFolder folder;
        ASSERT_TRUE(write_file(ledger_in(folder), content));
        Ledger ledger(ledger_in(folder));
        EXPECT_EQ(ledger.listing(), "ACV_LOVE 1\nDEFEATNUM 7\n") << content;
        // None of these variations may count as damage, or the player's file would be set aside.
        EXPECT_FALSE(file_exists(ledger_in(folder).string() + ".damaged-1"));
    }
}

}  // namespace
