#include <fmt/format.h>

#include <map>

#include "core/settings.h"
#include "tests/core/save_fixture.h"
#include "tests/flow/rounds.h"

namespace {

TEST_F(Save, EverythingComesBackInTheNextRun) {
    restart();
    // The first start already leaves a sealed save behind, at version 0. The single save_game
    // below raises it to 1, which the last line of the test checks.
    EXPECT_EQ(save_map_version(unseal_save_map(read_file(local).value()).value()), 0);

    // Filled by position, so the values follow the order in which Settings declares its fields. A
    // field added or moved there shifts their meaning here.
    settings = {9,  0,    lang_korean, windowmode_windowed, 2, 2, screen_shape_square, screen_shape_square, true, true,
                43, true, true};
    progress = {.level_id = 30,
                .chara_id = 7,
                .crtmode_unlocked = true,
                .cleared_saved = true,
                .overall_maxchain = 61,
                .totalchain = 12345,
                .totalchain_achievement = true,
                .maxstar = {1, 2, 3, 4, 5, 0},
                .maxstar_total = 15,
                .defeat_num = 29};
    // The marks sit at the indexes that the ids above use: 30 as in level_id and 7 as in chara_id.
    // Level 30 must come back, while a cloud copy naming level 31 counts as broken in a later
    // test.
    progress.boss_progress[30] = progress.palette_progress[43] = progress.character_progress[7] = true;
    progress.resultdata_maxchain[30] = 0;
    progress.resultdata_time[30] = 41234.5;
    // The pair holds copies, not references, so it still has the old values after load_game has
    // written over both globals.
    const auto saved = std::pair(settings, progress);
    save_game();

    launch();
    load_game({});  // not by booting, since the title puts the first character back
    EXPECT_TRUE(std::pair(settings, progress) == saved);
    EXPECT_EQ(save_state.save_data_version_local, 1);
}

TEST_F(Save, MobileForgetsTheCrtChoice) {
    start_with_local(seal_save_map(R"({"crt_enabled":1,"crtmode_unlocked":1})"), {.os = os_kind_ios});
    // Both fields have to be off, although the save asks for the CRT and has it unlocked.
    EXPECT_FALSE(settings.crt_enabled || settings.crt_enabled_saved);
}

// A laptop's display is smaller than the default window, or than one that a larger display was given.
TEST_F(Save, AWindowTooLargeForTheDisplayOpensAtTheLargestScaleThatFitsAndTheChoiceIsKept) {
    // The expected scale is the smaller of the two whole quotients of display by view, held
    // between 1 and the chosen scale. 1366 x 768 over 480 x 270 gives 2 and 2, so a chosen 3 opens
    // at 2. 1920 x 1080 gives exactly 4, so filling the display to the edge is allowed and a
    // chosen 5 opens at 4. 320 x 200 is smaller than the view itself and still opens at 1.
    const struct {
        Vec display;
        ScreenShape shape;
        int chosen;
        double opened;
    } cases[] = {
        {{1366, 768}, screen_shape_horizontal, 3, 2},  {{1280, 720}, screen_shape_horizontal, 3, 2},
        {{1920, 1080}, screen_shape_horizontal, 3, 3}, {{1920, 1080}, screen_shape_horizontal, 5, 4},
        {{1366, 768}, screen_shape_vertical, 3, 3},    {{1024, 600}, screen_shape_vertical, 3, 2},
        {{1280, 720}, screen_shape_square, 4, 2},      {{800, 600}, screen_shape_horizontal, 3, 1},
        {{320, 200}, screen_shape_horizontal, 3, 1},
    };
    // The window's size at scale 1 for each shape, which the opened scale multiplies.
    const std::map<ScreenShape, Vec> view{
        {screen_shape_horizontal, {480, 270}}, {screen_shape_vertical, {144, 256}}, {screen_shape_square, {270, 270}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.display.x << " x " << row.display.y << ", shape " << row.shape
                                        << ", scale " << row.chosen);
        // Doubled braces come out of fmt as single ones. The shape is cast so that the save gets a
        // plain number.
        const std::string chosen = fmt::format(R"({{"screen_pixel_size":{},"screen_shape_type":{}}})", row.chosen,
                                               static_cast<int>(row.shape));
        start_with_local(seal_save_map(chosen), {.display_size = row.display});
        EXPECT_EQ(settings.screen_pixel_size, row.opened);
        EXPECT_EQ(host.display->window_size(), view.at(row.shape) * row.opened);
        // Saving while the window is reduced is the point of this step: if the reduced scale were
        // written in place of the chosen one, the next start would show it.
        save_game();

        // 15360 x 8640 is 32 times the horizontal view, so no chosen scale in the table is held
        // back here.
        restart({.display_size = {15360, 8640}});
        EXPECT_EQ(settings.screen_pixel_size, row.chosen) << "on a display large enough for it";
    }
}

TEST_F(Save, TheCloudCopyWinsIfItIsSoundAndAtLeastAsNew) {
    const std::string deep(200'000, '[');
    // Well-formed JSON with a version high enough to win, so only the depth of its nesting can be
    // why it is refused.
    const std::string deep_and_closed = R"({"save_data_version":6,"totalchain":2,"option_music":)" +
                                        std::string(70'000, '[') + std::string(70'000, ']') + "}";
    // The local copy is at version 5 with a totalchain of 1. A cloud version of 5.0 wins, so a tie
    // goes to the cloud, while 4 or no version loses. One bad value under a key that the game
    // reads, such as the {} in boss_progress, refuses the whole copy, but a key it doesn't know
    // may hold anything. The views point into the two strings above, which must be named variables
    // to outlive the table.
    const std::pair<std::string_view, bool> copies[] = {
        {R"({"save_data_version":6,"totalchain":2})", true},
        {R"({"save_data_version":5.0,"totalchain":2.0})", true},
        {R"({"save_data_version":4,"totalchain":2})", false},
        {R"({"totalchain":2})", false},
        {R"({"save_data_version":"9","totalchain":2})", false},
        {R"({"save_data_version":1e300,"totalchain":2})", false},
        {R"({"save_data_version":9007199254740993,"totalchain":2})", false},
        {R"({"save_data_version":6,"totalchain":"2"})", false},
        {R"({"save_data_version":6,"totalchain":2,"boss_progress":1})", false},
        {R"({"save_data_version":6,"totalchain":2,"boss_progress":[1,1,{}]})", false},
        {R"({"save_data_version":6,"totalchain":2,"level_id":31})", false},
        {R"({"save_data_version":6,"totalchain":2,"a_later_key":[1,"x",{}]})", true},
        {R"({"save_data_version":6,"totalchain":-2})", false},
        {R"({"save_data_version":6,"totalchain":2.5})", false},
        {R"({"save_data_version":9,"totalchain":2)", false},
        {R"(["save_data_version"])", false},
        {"\xFF\xFE\x01", false},
        {"9", false},
        {"", false},
        {deep, false},
        {deep_and_closed, false},
        {"\xEF\xBB\xBF{\"save_data_version\":6,\"totalchain\":2}\r\n", true},
    };
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        for (const auto& [cloud, wins] : copies) {
            // Cut short because the nested copies run to more than a hundred thousand characters.
            SCOPED_TRACE(cloud.substr(0, 60));
            start_with_copies({.os = os}, R"({"save_data_version":5,"totalchain":1,"defeat_num":1})", cloud);
            // The two copies differ in totalchain, so its value tells which one was loaded.
            EXPECT_EQ(progress.totalchain, wins ? 2 : 1);
            EXPECT_EQ(progress.defeat_num, 1) << "a key that the cloud copy lacks keeps the local value";
        }
    }
}

TEST_F(Save, TheLogSaysWhyACloudCopyIsNotTaken) {
    // Sound JSON with a newer version, padded with 1,048,576 spaces. It would win if its size
    // didn't rule it out first.
    const std::string too_large = R"({"save_data_version":9,"totalchain":2})" + std::string(1 << 20, ' ');
    const std::pair<std::string_view, std::string_view> copies[] = {
        {R"({"save_data_version":9,"boss_progress":0})", "broken: its boss_progress"},
        {R"({"save_data_version":4})", "older"},
        {"", "missing"},
        {too_large, "too large"},
    };
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        for (const auto& [cloud, reason] : copies) {
            start_with_copies({.os = os}, R"({"save_data_version":5,"totalchain":1})", cloud);
            EXPECT_TRUE(game->logged(fmt::format("the cloud copy is {}", reason))) << reason;
            EXPECT_EQ(progress.totalchain, 1);
        }
    }
    // A system without a cloud has to say so, and not report a missing copy as if one had been
    // looked for.
    for (OsKind os : {os_kind_linux, os_kind_ios}) {
        restart({.os = os});
        EXPECT_TRUE(game->logged("the cloud copy is not kept on this system"));
        EXPECT_FALSE(game->logged("missing"));
    }
}

// Fourteen levels open.
constexpr std::string_view rich_local =
    R"({"save_data_version":5,"totalchain":7,"defeat_num":3,"boss_progress":[1,1,1,1,1,1,1,1,1,1,1,1,1,1]})";

int levels_open() {
    // Counts in the global progress, so the answer is about whatever was loaded last.
    return static_cast<int>(std::ranges::count(progress.boss_progress, true));
}

TEST_F(Save, WhatANewerCloudCopyLacksTheLocalSaveKeeps) {
    // Each row holds the cloud copy, then the totalchain and the number of open levels expected
    // after merging. Lists merge entry by entry: [1,1,0] closes the third of the fourteen local
    // levels and says nothing of the other eleven after it, which stay open, so 13 remain. A list
    // of fifteen ones opens one more.
    const std::tuple<std::string_view, int, int> copies[] = {
        {R"({"save_data_version":101})", 7, 14},
        {R"({"save_data_version":101,"totalchain":9})", 9, 14},
        {R"({"save_data_version":101,"boss_progress":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]})", 7, 15},
        {R"({"save_data_version":101,"boss_progress":[1,1,0]})", 7, 13},
    };
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        for (const auto& [cloud, totalchain, open] : copies) {
            SCOPED_TRACE(cloud);
            start_with_copies({.os = os}, rich_local, cloud);
            // The merged state must survive being saved and uploaded as well. The save goes one
            // past the cloud's 101, hence the 102 after the restart.
            save_game();
            restart({.os = os});
            EXPECT_EQ(save_state.save_data_version_local, 102);
            EXPECT_EQ(progress.totalchain, totalchain);
            EXPECT_EQ(progress.defeat_num, 3);
            EXPECT_EQ(levels_open(), open);
        }
    }
}

TEST_F(Save, TheLocalSaveThatACloudCopyReplacesIsKeptBesideItOnce) {
    const std::string_view poorer = R"({"save_data_version":101,"totalchain":2,"boss_progress":[1,1,0,0,0,0,0,0]})";
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        // Emptied for each system so that the numbering of kept copies begins at 1 again.
        clear_folder();
        start_with_copies({.os = os}, rich_local, poorer);
        EXPECT_EQ(progress.totalchain, 2);
        const std::filesystem::path kept = folder.path() / "savedata.ini.before-cloud-1";
        // Unsealed, the kept copy has to give back the very text that was planted, not a merged or
        // newly encoded map.
        EXPECT_EQ(unseal_save_map(read_file(kept).value_or("")), rich_local);
        EXPECT_TRUE(game->logged("which is kept as savedata.ini.before-cloud-1"));

        // Starts that end before a save keep nothing more, and say so.
        for (int start = 0; start < 3; ++start) {
            // Nothing has been saved yet, so the local file is still at version 5 and the cloud at
            // 101. The same replacement happens at each of these starts, and the copy already on
            // disk has to be recognised.
            restart({.os = os});
            EXPECT_TRUE(game->logged("which was kept already as savedata.ini.before-cloud-1"));
            EXPECT_FALSE(game->logged("is kept as"));
        }
        EXPECT_FALSE(file_exists(folder.path() / "savedata.ini.before-cloud-2"));

        // Nor does the usual start, where the cloud holds what this copy uploaded.
        save_game();
        restart({.os = os});
        EXPECT_EQ(save_state.save_data_version_local, 102);
        EXPECT_FALSE(file_exists(folder.path() / "savedata.ini.before-cloud-2"));
    }
}

// The kept copy is for what the cloud's would take away, and nothing is taken by keys that the game doesn't read.
TEST_F(Save, ACloudCopyThatChangesNothingTheGameReadsKeepsNoCopy) {
    // The values given match the local ones, with 7.0 counting as equal to 7, or stand under keys
    // that the game doesn't read.
    const std::string_view copies[] = {
        R"({"save_data_version":101})",
        R"({"save_data_version":101,"totalchain":7.0,"defeat_num":3})",
        R"({"save_data_version":101,"a_later_key":[[[1]],{"b":[]}],"another":"x"})",
    };
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        for (const std::string_view cloud : copies) {
            SCOPED_TRACE(cloud);
            clear_folder();
            start_with_copies({.os = os}, rich_local, cloud);
            // The cloud copy is still the one loaded. Only the keeping of the local save is
            // skipped.
            EXPECT_TRUE(game->logged("loading the cloud copy"));
            EXPECT_EQ(levels_open(), 14);
            EXPECT_FALSE(file_exists(folder.path() / "savedata.ini.before-cloud-1"));
        }
    }
}

// Renamed to savedata.ini, a kept copy is what the game loads and uploads, however new the cloud's is. A start
// without the cloud doesn't spend that: the next start with it still uploads the kept copy.
TEST_F(Save, AKeptCopyPutBackIsLoadedAndUploadedWhateverTheCloudHolds) {
    const std::string_view poorer = R"({"save_data_version":101,"totalchain":2,"boss_progress":[1,1,0,0,0,0,0,0]})";
    // Two ways to be without the cloud: it is switched off in Steam, or the Android device is
    // offline.
    const HarnessOptions offline[] = {{.os = os_kind_windows, .services = {.steam_cloud_enabled = false}},
                                      {.os = os_kind_android, .online = false}};
    for (const HarnessOptions& without_cloud : offline) {
        const HarnessOptions options{.os = without_cloud.os};
        SCOPED_TRACE(options.os);
        clear_folder();
        start_with_copies(options, rich_local, poorer);
        save_game();
        const std::filesystem::path kept = folder.path() / "savedata.ini.before-cloud-1";
        // The rename replaces the save written just above at version 102. The file put back was
        // sealed from a version 5 save, so by version alone the cloud would win against it.
        std::filesystem::rename(kept, local);

        restart(without_cloud);
        EXPECT_EQ(progress.totalchain, 7);
        for (int start = 0; start < 2; ++start) {
            restart(options);
            // Only the first start with the cloud finds a kept copy put back. By the second it has
            // become an ordinary save, and the log must not mention it again.
            EXPECT_TRUE(game->logged("is a kept copy put back") == (start == 0));
            EXPECT_EQ(progress.totalchain, 7);
            EXPECT_EQ(levels_open(), 14);
            // The version has to pass the 102 that the cloud holds, or the next start would take
            // the cloud's copy as the newer one.
            EXPECT_GT(save_state.save_data_version_local, 102);
        }
        EXPECT_FALSE(file_exists(kept)) << "nothing is kept again";
        const std::string cloud = read_file(options.os == os_kind_windows ? SteamStandIn::cloud_path(cloud_save_file)
                                                                          : PlayGamesStandIn::cloud_path())
                                      .value_or("");
        // No save_game was called since the copy was put back, so it is the start itself that
        // uploaded it.
        EXPECT_GT(save_map_version(cloud), 102);
        EXPECT_TRUE(same_save_map(cloud, encode_save_map()));
    }
}

// Nor do copies kept by the thousand stop a save, or a damaged one being moved aside; nor one named by hand with the
// highest number there is.
TEST_F(Save, KeptCopiesNeverRunOutOfNames) {
    // Takes the numbers 1 to 1000 and also the highest one of 64 bits. Adding one to the highest
    // number found would wrap round, so the next name must be 1001, the first free after the run.
    for (std::string_view label : {"before-cloud", "damaged"}) {
        for (int number = 1; number <= 1000; ++number) {
            ASSERT_TRUE(write_file(fmt::format("{}.{}-{}", local.string(), label, number), "an older one"));
        }
        ASSERT_TRUE(write_file(fmt::format("{}.{}-18446744073709551615", local.string(), label), "by hand"));
    }
    start_with_copies({.os = os_kind_windows}, rich_local, R"({"save_data_version":101,"totalchain":2})");
    EXPECT_EQ(unseal_save_map(read_file(local.string() + ".before-cloud-1001").value_or("")), rich_local);
    save_game();
    restart({.os = os_kind_windows});
    EXPECT_EQ(save_state.save_data_version_local, 102);

    start_with_local("damaged");
    EXPECT_EQ(read_file(local.string() + ".damaged-1001"), "damaged");
    // With the damaged file moved aside, a new sealed save has to stand in its place.
    EXPECT_TRUE(unseal_save_map(read_file(local).value_or("")));
}

// The cloud holds larger files than a save can be; the first upload would write over this one.
TEST_F(Save, ACloudCopyTooLargeToLoadIsKeptBeforeAnUploadReplacesIt) {
    // 65 MiB of padding after a sound map whose version, 101, would otherwise win over the local
    // 5.
    const std::string huge = R"({"save_data_version":101,"totalchain":2})" + std::string(65 << 20, ' ');
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        clear_folder();
        // Launched and booted in separate steps, so that both copies are in place before the boot
        // reads them.
        launch({.os = os});
        const std::filesystem::path cloud =
            os == os_kind_windows ? SteamStandIn::cloud_path(cloud_save_file) : PlayGamesStandIn::cloud_path();
        ASSERT_TRUE(write_file(local, seal_save_map(rich_local)));
        ASSERT_TRUE(write_file(cloud, huge));
        game->boot();
        EXPECT_TRUE(game->logged("the cloud copy is too large"));
        EXPECT_EQ(progress.totalchain, 7);
        const std::filesystem::path kept = folder.path() / "savedata.json.too-large-1";
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts in full on a
        // failure.
        EXPECT_TRUE(read_file(kept, huge.size()) == huge) << "kept whole";
        restart({.os = os});
        EXPECT_TRUE(game->logged("was kept already as savedata.json.too-large-1"));
        EXPECT_FALSE(file_exists(folder.path() / "savedata.json.too-large-2"));

        save_game();
        // 6 is one past the local 5. The version of a copy that was too large to load plays no
        // part in the count.
        EXPECT_EQ(save_map_version(read_file(cloud).value_or("")), 6);
    }
}

TEST_F(Save, ACloudThatCannotBeReachedLeavesTheLocalCopy) {
    // The cloud copy has version 9 and the local one none, so the cloud would win in any of these
    // cases if it could be read in time.
    const HarnessOptions cases[] = {
        {.os = os_kind_linux},
        {.os = os_kind_ios},
        {.os = os_kind_windows, .services = {.steam_cloud_enabled = false}},
        {.os = os_kind_windows, .services = {.answer_frames = 700}},
        {.os = os_kind_android, .online = false},
        {.os = os_kind_android, .services = {.failing = true}},
    };
    for (const HarnessOptions& options : cases) {
        start_with_copies(options, R"({"totalchain":1})", R"({"save_data_version":9,"totalchain":2})");
        // The difference of the pointers is the index of the failing case. It works because
        // options is a reference into the array and not a copy.
        EXPECT_EQ(progress.totalchain, 1) << &options - cases;
    }
}

TEST_F(Save, ANewDeviceGetsWhatTheOldOneUploaded) {
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        restart({.os = os});
        // A different number for each system, so that a value left over from the one before can't
        // pass the check.
        progress.totalchain = 100 + os;
        save_game();
        // The upload belongs in the service's own storage. A cloud file in the game's save folder
        // would mean that it was written to the wrong place.
        EXPECT_FALSE(file_exists(save_path(cloud_save_file)));

        // Without the local file the next start is that of a new device, with only the cloud to
        // load from.
        delete_file(local);
        restart({.os = os});
        EXPECT_EQ(progress.totalchain, 100 + os);
    }
}

TEST_F(Save, ABadValueTakesItsDefaultAndTheRestLoads) {
    // Everything at its default except totalchain, which shows that the map was read on past the
    // bad value and not refused whole.
    const Progress expected{.totalchain = 7};
    for (const char* key : {"level_id", "chara_id", "lang", "screen_pixel_size", "screen_shape_type", "windowmode",
                            "palette_pos", "option_music", "crt_enabled", "boss_progress", "resultdata_maxchain"}) {
        // Wrong in range, in type or in both. NaN and -Infinity are not standard JSON, and 1e999
        // is more than a double can hold, yet none of them may cost the player the rest of the
        // save. A cloud copy is treated more strictly: there, one such value refuses it.
        for (const char* value : {"99", "-1", "1e9", "1.5", "1e999", "NaN", "-Infinity", "\"2\"", "null", "true", "{}",
                                  "[-7,0.5,[1],1e30]"}) {
            const std::string map = fmt::format(R"({{"{}":{},"totalchain":7}})", key, value);
            start_with_local(seal_save_map(map));
            EXPECT_TRUE(progress == expected && settings == Settings{}) << map;
        }
    }
}

TEST_F(Save, ListsOfTheWrongLengthLoadAsFarAsTheyGo) {
    // The "x" leaves entry 1 at its default without shifting what follows, so 4 lands at index 2.
    // The second list has ten entries: the one at index 7 is taken, and those at 8 and 9 leave no
    // trace.
    start_with_local(seal_save_map(R"({"resultdata_maxchain":[3,"x",4],"character_progress":[1,0,0,0,0,0,0,1,1,1]})"));
    Progress expected;
    expected.resultdata_maxchain[0] = 3;
    expected.resultdata_maxchain[2] = 4;
    expected.character_progress[7] = true;
    EXPECT_TRUE(progress == expected);
}

TEST_F(Save, NoSaveLocksWhatIsOpenFromTheStart) {
    // The zeros would close entries, yet the result has to equal a fresh Progress.
    start_with_local(seal_save_map(R"({"boss_progress":[1,0],"palette_progress":[0],"character_progress":[0]})"));
    EXPECT_TRUE(progress == Progress{});
}

TEST_F(Save, TheLogNamesWhereADamagedSaveWentAndThatANewOneBegan) {
    start_with_local("damaged");
    EXPECT_TRUE(
        game->logged("savedata.ini cannot be read: it is kept as savedata.ini.damaged-1, and a new save begins"));
    EXPECT_FALSE(game->logged("loading the local copy"));
}

TEST_F(Save, AFolderThatCannotBeLookedUpIsNotTakenForADamagedSave) {
    // 300 characters is more than common file systems allow in one name, so looking up the save
    // fails with an error instead of finding nothing there.
    const std::string too_long = (folder.path() / std::string(300, 'a')).string();
    // A harness of its own with another save folder, so the checks ask run for its log and not the
    // fixture's game.
    Harness run({.save_dir = too_long});
    run.boot();
    EXPECT_EQ(current_room(), rm_title);
    EXPECT_TRUE(run.logged("Save: savedata.ini cannot be looked up: File name too long"));
    EXPECT_FALSE(run.logged("cannot be read"));
    // The game must still reach the title, but it may not claim to begin a new save in a place
    // where it can't tell what exists.
    EXPECT_TRUE(run.logged("starting afresh, without saving"));
    EXPECT_FALSE(run.logged("starting a new save"));
}

TEST_F(Save, ASaveThatIsALinkIsWrittenThroughIt) {
    const TempFolder elsewhere;
    // One absolute target in another folder, and one relative target, which is resolved from the
    // folder of the link and so leads back into it. Neither file exists at first, so the first
    // write has to create it through a dangling link.
    const std::filesystem::path targets[] = {elsewhere.path() / "synced.ini",
                                             "../" / local.parent_path().filename() / "real.ini"};
    for (const auto& target : targets) {
        std::filesystem::remove(local);
        std::filesystem::create_symlink(target, local);
        restart();
        progress.totalchain = 5;
        save_game();
        // Renaming a finished file over the link itself would turn it into a plain file and cut it
        // off from its target.
        EXPECT_TRUE(std::filesystem::is_symlink(local));
        restart();
        EXPECT_EQ(progress.totalchain, 5) << target;
    }
    // A temporary file must not stay behind in the save's folder, also where the link's target
    // lies in it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_FALSE(entry.path().string().ends_with("tmp")) << entry.path();
    }
}

// A save that is a link stays one when it turns out damaged: the file it names is moved aside in its own folder, and
// the new save goes through the link to where the old one was.
TEST_F(Save, ADamagedSaveBehindALinkIsKeptAsideAndTheLinkStays) {
    const TempFolder elsewhere;
    const std::filesystem::path target = elsewhere.path() / "synced.ini";
    ASSERT_TRUE(write_file(target, "damaged"));
    std::filesystem::create_symlink(target, local);
    restart();
    // The log gives the full path of the target here, since the kept file is not in the save
    // folder.
    EXPECT_TRUE(game->logged(fmt::format("it is kept as {}.damaged-1, and a new save begins", target.string())));
    EXPECT_EQ(read_file(target.string() + ".damaged-1"), "damaged");

    progress.totalchain = 5;
    save_game();
    EXPECT_TRUE(std::filesystem::is_symlink(local));
    restart();
    EXPECT_EQ(progress.totalchain, 5);
}

TEST_F(Save, EveryDamagedFileIsKeptAsideAndTheGameStartsAfresh) {
    const std::string sound = seal_save_map(R"({"totalchain":7})");
    // The first has a character too many after its end. The second is sealed correctly but holds a
    // list where the game needs an object.
    std::vector<std::string> damaged{sound + "x", seal_save_map("[7]")};
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (i + 1 < sound.size()) damaged.push_back(sound.substr(0, i));  // the last line's end may go
        // emplace_back returns the new string, so this flips the lowest bit of its byte i. With
        // the cuts above, each byte of the sound save is tested as the place of the damage.
        damaged.emplace_back(sound)[i] ^= 1;
    }
    for (const std::string& file : damaged) {
        // The folder is not emptied between files, so the copies are numbered in the order of the
        // list. The loop below relies on that: damaged[0] is in .damaged-1, damaged[1] in
        // .damaged-2 and so on.
        start_with_local(file);
        EXPECT_EQ(progress.totalchain, 0) << file;
        EXPECT_TRUE(unseal_save_map(read_file(local).value()));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(read_file(fmt::format("{}.damaged-{}", local.string(), i + 1)), damaged[i]);
    }
}

// What a counter gathers past the most that a save takes is kept at that most, not refused at the next start.
TEST_F(Save, WhatTheGameWritesItReadsBack) {
    constexpr int most = 2'000'000'000;
    restart();
    // 2,000,000,138 still fits in an int, so the counters themselves don't overflow. It is the
    // limit of the save that is passed.
    progress.totalchain = progress.overall_maxchain = progress.defeat_num = progress.maxstar_total = most + 138;
    progress.maxstar.fill(most + 1);
    progress.resultdata_maxchain[4] = most + 1;
    progress.resultdata_time[4] = 3e9;
    save_game();
    restart();
    // The values must have been lowered when they were written. Had they been saved as they were,
    // this start would have refused them and fallen back to the defaults.
    EXPECT_FALSE(game->logged("ignored a bad value"));
    Progress expected{.overall_maxchain = most, .totalchain = most, .maxstar_total = most, .defeat_num = most};
    expected.maxstar.fill(most);
    expected.resultdata_maxchain[4] = most;
    expected.resultdata_time[4] = most;
    EXPECT_TRUE(progress == expected);

    // As they come: a win over a full total, and on Game Center, which keeps its counts in the save, full stars.
    start_with_local(seal_save_map(R"({"totalchain":2000000000,"maxstar_2":2000000000,"maxstar_total":2000000000})"),
                     {.os = os_kind_ios});
    start_fight(*game, 6);
    win(*game, {50, 10});
    restart({.os = os_kind_ios});
    EXPECT_FALSE(game->logged("ignored a bad value"));
    EXPECT_EQ(progress.totalchain, most);
    // The key maxstar_2 is index 1 of the array, since the keys count from 1.
    EXPECT_EQ(progress.maxstar[1], most);
    EXPECT_EQ(progress.maxstar_total, most);
}

// An editor that opens and stores the save without touching the map in it, and the kept copies too.
TEST_F(Save, AnEditorsHarmlessChangesAreReadThrough) {
    const auto crlf = [](std::string text) {
        // After the insertion, at is the index of the \r and the \n is one further, so a step of 2
        // passes both. For "a\nb", at goes from 1 to 3. A step of 1 would find the same \n again
        // without end.
        for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
        return text;
    };
    const std::string bom = "\xEF\xBB\xBF";
    for (const bool kept : {false, true}) {
        // The second argument seals the map as a kept copy, the kind that is recognised when it is
        // put back.
        const std::string sealed = seal_save_map(R"({"totalchain":7})", kept);
        // Line ends, blank space after the last line, a byte order mark and a missing final
        // newline, alone and together. None of them touches the map itself.
        const std::string edited[] = {crlf(sealed),
                                      sealed + "\n",
                                      sealed + "\n\n\n",
                                      crlf(sealed) + "\r\n",
                                      bom + sealed,
                                      bom + crlf(sealed),
                                      sealed.substr(0, sealed.size() - 1),
                                      crlf(sealed + "\n"),
                                      sealed + "  \n\t\n",
                                      crlf(sealed + "\t\n\n")};
        for (const std::string& file : edited) {
            start_with_local(file);
            EXPECT_EQ(progress.totalchain, 7) << file;
            // The folder is not emptied here, so a single file taken for damaged would fail this
            // check for all that follow it.
            EXPECT_FALSE(file_exists(local.string() + ".damaged-1")) << file;
        }
    }
}

TEST_F(Save, ADeeplyNestedSaveIsKeptAsideNotACrash) {
    // The seal is sound and the JSON is closed properly, so the depth of 70,000 lists is what
    // makes the save unreadable.
    const std::string deep =
        R"({"totalchain":7,"option_music":)" + std::string(70'000, '[') + std::string(70'000, ']') + "}";
    start_with_local(seal_save_map(deep));
    EXPECT_EQ(current_room(), rm_title);
    EXPECT_TRUE(game->logged("savedata.ini cannot be read: it is kept as savedata.ini.damaged-1"));
    // Kept byte for byte, seal included.
    EXPECT_EQ(read_file(local.string() + ".damaged-1"), seal_save_map(deep));
}

}  // namespace
