#include <fmt/format.h>

#include <map>

#include "core/settings.h"
#include "tests/core/save_fixture.h"

namespace {

TEST_F(Save, EverythingComesBackInTheNextRun) {
    restart();
    EXPECT_EQ(save_map_version(unseal_save_map(read_file(local).value()).value()), 0);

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
    progress.boss_progress[30] = progress.palette_progress[43] = progress.character_progress[7] = true;
    progress.resultdata_maxchain[30] = 0;
    progress.resultdata_time[30] = 41234.5;
    const auto saved = std::pair(settings, progress);
    save_game();

    launch();
    load_game({});  // not by booting, since the title puts the first character back
    EXPECT_TRUE(std::pair(settings, progress) == saved);
    EXPECT_EQ(save_state.save_data_version_local, 1);
}

TEST_F(Save, MobileForgetsTheCrtChoice) {
    start_with_local(seal_save_map(R"({"crt_enabled":1,"crtmode_unlocked":1})"), {.os = os_kind_ios});
    EXPECT_FALSE(settings.crt_enabled || settings.crt_enabled_saved);
}

// A laptop's display is smaller than the default window, or than one that a larger display was given.
TEST_F(Save, AWindowTooLargeForTheDisplayOpensAtTheLargestScaleThatFitsAndTheChoiceIsKept) {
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
    const std::map<ScreenShape, Vec> view{
        {screen_shape_horizontal, {480, 270}}, {screen_shape_vertical, {144, 256}}, {screen_shape_square, {270, 270}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.display.x << " x " << row.display.y << ", shape " << row.shape
                                        << ", scale " << row.chosen);
        const std::string chosen = fmt::format(R"({{"screen_pixel_size":{},"screen_shape_type":{}}})", row.chosen,
                                               static_cast<int>(row.shape));
        start_with_local(seal_save_map(chosen), {.display_size = row.display});
        EXPECT_EQ(settings.screen_pixel_size, row.opened);
        EXPECT_EQ(host.display->window_size(), view.at(row.shape) * row.opened);
        save_game();

        restart({.display_size = {15360, 8640}});
        EXPECT_EQ(settings.screen_pixel_size, row.chosen) << "on a display large enough for it";
    }
}

TEST_F(Save, TheCloudCopyWinsIfItIsSoundAndAtLeastAsNew) {
    const std::string deep(200'000, '[');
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
    };
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        for (const auto& [cloud, wins] : copies) {
            SCOPED_TRACE(cloud.substr(0, 60));
            start_with_copies({.os = os}, R"({"save_data_version":5,"totalchain":1,"defeat_num":1})", cloud);
            EXPECT_EQ(progress.totalchain, wins ? 2 : 1);
            EXPECT_EQ(progress.defeat_num, wins ? 0 : 1) << "the copies must not be merged";
        }
    }
}

TEST_F(Save, TheLogSaysWhyACloudCopyIsNotTaken) {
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
    for (OsKind os : {os_kind_linux, os_kind_ios}) {
        restart({.os = os});
        EXPECT_TRUE(game->logged("the cloud copy is not kept on this system"));
        EXPECT_FALSE(game->logged("missing"));
    }
}

TEST_F(Save, TheLocalSaveThatACloudCopyReplacesIsKeptBesideIt) {
    const std::string local_map = R"({"save_data_version":5,"totalchain":1})";
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        const std::string kept = fmt::format("savedata.ini.before-cloud-{}", os == os_kind_windows ? 1 : 2);
        start_with_copies({.os = os}, local_map, R"({"save_data_version":101})");
        EXPECT_EQ(progress.totalchain, 0) << "a newer copy wins, however poor";
        EXPECT_EQ(read_file(folder.path() / kept), seal_save_map(local_map));
        EXPECT_TRUE(game->logged(kept));

        // The usual start, where the cloud holds what this copy uploaded, keeps nothing.
        save_game();
        restart({.os = os});
        EXPECT_EQ(save_state.save_data_version_local, 102);
        EXPECT_FALSE(
            file_exists(folder.path() / fmt::format("savedata.ini.before-cloud-{}", os == os_kind_windows ? 2 : 3)));
    }
}

TEST_F(Save, ACloudThatCannotBeReachedLeavesTheLocalCopy) {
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
        EXPECT_EQ(progress.totalchain, 1) << &options - cases;
    }
}

TEST_F(Save, ANewDeviceGetsWhatTheOldOneUploaded) {
    for (OsKind os : {os_kind_windows, os_kind_android}) {
        restart({.os = os});
        progress.totalchain = 100 + os;
        save_game();
        EXPECT_FALSE(file_exists(save_path(cloud_save_file)));

        delete_file(local);
        restart({.os = os});
        EXPECT_EQ(progress.totalchain, 100 + os);
    }
}

TEST_F(Save, ABadValueTakesItsDefaultAndTheRestLoads) {
    const Progress expected{.totalchain = 7};
    for (const char* key : {"level_id", "chara_id", "lang", "screen_pixel_size", "screen_shape_type", "windowmode",
                            "palette_pos", "option_music", "crt_enabled", "boss_progress", "resultdata_maxchain"}) {
        for (const char* value : {"99", "-1", "1e9", "1.5", "1e999", "NaN", "-Infinity", "\"2\"", "null", "true", "{}",
                                  "[-7,0.5,[1],1e30]"}) {
            const std::string map = fmt::format(R"({{"{}":{},"totalchain":7}})", key, value);
            start_with_local(seal_save_map(map));
            EXPECT_TRUE(progress == expected && settings == Settings{}) << map;
        }
    }
}

TEST_F(Save, ListsOfTheWrongLengthLoadAsFarAsTheyGo) {
    start_with_local(seal_save_map(R"({"resultdata_maxchain":[3,"x",4],"character_progress":[1,0,0,0,0,0,0,1,1,1]})"));
    Progress expected;
    expected.resultdata_maxchain[0] = 3;
    expected.resultdata_maxchain[2] = 4;
    expected.character_progress[7] = true;
    EXPECT_TRUE(progress == expected);
}

TEST_F(Save, NoSaveLocksWhatIsOpenFromTheStart) {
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
    const std::string too_long = (folder.path() / std::string(300, 'a')).string();
    Harness run({.save_dir = too_long});
    run.boot();
    EXPECT_EQ(current_room(), rm_title);
    EXPECT_TRUE(run.logged("Save: savedata.ini cannot be looked up: File name too long"));
    EXPECT_FALSE(run.logged("cannot be read"));
    EXPECT_TRUE(run.logged("starting afresh, without saving"));
    EXPECT_FALSE(run.logged("starting a new save"));
}

TEST_F(Save, ASaveThatIsALinkIsWrittenThroughIt) {
    const TempFolder elsewhere;
    const std::filesystem::path targets[] = {elsewhere.path() / "synced.ini",
                                             "../" / local.parent_path().filename() / "real.ini"};
    for (const auto& target : targets) {
        std::filesystem::remove(local);
        std::filesystem::create_symlink(target, local);
        restart();
        progress.totalchain = 5;
        save_game();
        EXPECT_TRUE(std::filesystem::is_symlink(local));
        restart();
        EXPECT_EQ(progress.totalchain, 5) << target;
    }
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
    std::vector<std::string> damaged{sound + "x", seal_save_map("[7]")};
    for (std::size_t i = 0; i < sound.size(); ++i) {
        damaged.push_back(sound.substr(0, i));
        damaged.emplace_back(sound)[i] ^= 1;
    }
    for (const std::string& file : damaged) {
        start_with_local(file);
        EXPECT_EQ(progress.totalchain, 0) << file;
        EXPECT_TRUE(unseal_save_map(read_file(local).value()));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(read_file(fmt::format("{}.damaged-{}", local.string(), i + 1)), damaged[i]);
    }
}

}  // namespace
