// Feeds mutated saves to the readers. Every round has its own seed, and finds most under the sanitizers.

#include "core/service_ids.h"
#include "core/settings.h"
#include "tests/core/save_fixture.h"
#include "tests/flow/menu_player.h"
#include "tests/flow/rounds.h"
#include "tests/support/long_form.h"

namespace {

// clang-format off
constexpr std::string_view odd_values[] = {
    "0", "0", "1", "-1", "2", "7", "8", "16", "30", "31", "43", "44", "-0", "0.5", "1e-320", "2e9", "2147483648",
    "9007199254740992", "18446744073709551616", "1e999", "NaN", "-inf", "null", "true", R"("1")", "[]", "[0,0]", "{}"};
// clang-format on

// A game at any stage, with any options.
std::string sound_map(Random& random) {
    settings = {.lang = static_cast<Language>(random.whole(0, language_count - 1)),
                .windowmode = static_cast<WindowMode>(random.whole(0, 1)),
                .screen_shape_type_saved = static_cast<ScreenShape>(random.whole(0, 2)),
                .crt_enabled_saved = random.one_in(2),
                .palette_pos = random.whole(0, palette_count - 1),
                .desable_encounter_screen = random.one_in(2)};
    progress = {.level_id = random.whole(1, level_count), .crtmode_unlocked = random.one_in(2)};
    record_clears(1, random.pick({0, random.whole(1, level_count), level_count}), random.one_in(2));
    return encode_save_map();
}

std::size_t place_in(std::string_view text, Random& random) {
    return random.whole(0, static_cast<double>(text.size()));
}

// Leaves the text JSON, more often than not.
void replace_value(std::string& text, Random& random) {
    const std::size_t before = text.find_first_of(random.pick({":", "[", ",["}), place_in(text, random));
    if (before == std::string::npos || text[before + 1] == '"') return;

    const std::size_t start = before + 1;
    const bool is_list = text[start] == '[';
    const std::size_t end = text.find_first_of(is_list ? "]" : ",]}", start);
    if (end != std::string::npos) text.replace(start, end + is_list - start, random.pick(odd_values));
}

void damage_bytes(std::string& text, Random& random) {
    const std::size_t at = place_in(text, random);
    const std::size_t length = random.whole(1, 40);
    switch (random.whole(0, 4)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(random.whole(0, 255))); break;
        case 1: text.erase(at, length); break;
        case 2: text.insert(at, text.substr(place_in(text, random), length)); break;
        case 3: text.insert(at, length * length, random.pick({'[', '{', '9', '0', ' ', '\n', '\0'})); break;
        default: text.resize(at);
    }
}

std::string mutated(std::string text, Random& random) {
    for (int count = random.whole(1, 16); count > 0; --count) replace_value(text, random);
    while (random.one_in(4)) damage_bytes(text, random);
    return text;
}

// From the title into the nearest open level, and through its fight to the results.
void play_a_level(MenuPlayer& player) {
    player.confirm();
    for (int pushes = 0; pushes < 600 && current_room() != rm_main; ++pushes) {
        const bool browsing =
            current_room() == rm_levelselect && MenuPlayer::level_select_state() == levelselect_state_browse;
        browsing && !level_is_open(progress.level_id) ? player.move(-1) : player.confirm();
        player.run(3);
    }
    ASSERT_EQ(current_room(), rm_main) << "no battle can be entered";
    ASSERT_NO_FATAL_FAILURE(reach_round(player, round_state_fight));
    player.run(60);
    win(player);
    player.run(60);
}

TEST_F(Save, WhatAMutatedMapLoadsIsSavedAndLoadedAgainUnchanged) {
    const int rounds = rounds_to_play(500, 20'000);
    int maps = 0;
    for (int seed = 0; seed < rounds; ++seed) {
        launch();
        Random random(seed);
        const std::string text = mutated(sound_map(random), random);
        maps += unseal_save_map(seal_save_map(text)).has_value();
        save_map_version(text);
        apply_save_map(text);

        const std::string loaded = encode_save_map();
        launch();
        apply_save_map(loaded);
        ASSERT_EQ(encode_save_map(), loaded) << "seed " << seed;
    }
    EXPECT_GT(maps, rounds / 4) << "too few mutations get past the parser to test what lies behind it";
    fmt::print("{} texts, {} of them still maps\n", rounds, maps);
}

TEST_F(Save, WhateverLoadsFromAMutatedFileOrCloudTextCanBePlayed) {
    const int rounds = rounds_to_play(40, 1000);
    int loaded = 0;
    for (int seed = 0; seed < rounds && !HasFailure(); ++seed) {
        Random random(seed);
        const OsKind os = random.pick({os_kind_linux, os_kind_windows, os_kind_android, os_kind_ios});
        const TempFolder saves;
        const HarnessOptions options{.os = os, .save_dir = saves.path()};

        game.emplace(options);
        const std::string text = mutated(sound_map(random), random);
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, text));
        std::string file = seal_save_map(text);
        if (random.one_in(8)) damage_bytes(file, random);
        ASSERT_TRUE(os == os_kind_windows   ? write_file(SteamStandIn::cloud_path(cloud_save_file), text)
                    : os == os_kind_android ? write_file(PlayGamesStandIn::cloud_path(), text)
                                            : write_file(save_path(local.filename().string()), file));
        game.reset();

        MenuPlayer player(options);
        loaded += !player.logged("cannot be read") && !player.logged("is broken");
        play_a_level(player);
    }
    if (HasFailure()) return;
    EXPECT_GT(loaded, rounds / 4);
    fmt::print("{} starts, {} of them from the mutated copy\n", rounds, loaded);
}

// What another program might have left in a stand-in's ledger.
std::string mutated_ledger(Random& random) {
    std::string text;
    for (int line = random.whole(0, 12); line > 0; --line) {
        const std::string_view name = random.pick<std::string_view>(
            {"DEFEATNUM", "MAXCHAIN", "TOTALCHAIN", "MAXSTAR_2", "ACV_LOVE", "ACV_DEFEATNUM", "signed_in",
             google_play_acv_defeatnum, google_play_acv_totalchain});
        text += fmt::format("{} {}\n", name, random.pick(odd_values));
    }
    while (random.one_in(3)) damage_bytes(text, random);
    return text;
}

// The names that a ledger reads from the text.
std::vector<std::string> names_read(std::string_view text) {
    const TempFolder scratch;
    const std::filesystem::path file = scratch.path() / "ledger.txt";
    EXPECT_TRUE(write_file(file, text));
    std::vector<std::string> names;
    const std::string listing = Ledger(file).listing();
    for (std::size_t at = 0; at < listing.size(); at = listing.find('\n', at) + 1) {
        names.push_back(listing.substr(at, listing.find(' ', at) - at));
    }
    return names;
}

TEST_F(Save, WhateverTheServicesFilesHoldIsKeptAndTheGameCanBePlayed) {
    const int rounds = rounds_to_play(20, 1000);
    const std::string_view ledgers[] = {"steam/stats.txt", "steam/achievements.txt", "play_games/achievements.txt",
                                        "play_games/account.txt", "game_center/achievements.txt"};
    int kept_aside = 0;
    for (int seed = 0; seed < rounds && !HasFailure(); ++seed) {
        Random random(seed);
        const TempFolder saves;
        const HarnessOptions options{.os = random.pick({os_kind_windows, os_kind_android, os_kind_ios}),
                                     .save_dir = saves.path()};
        std::vector<std::string> texts;
        for (std::string_view ledger : ledgers) {
            ASSERT_TRUE(write_file(saves.path() / ledger, texts.emplace_back(mutated_ledger(random))));
        }
        SCOPED_TRACE(fmt::format("seed {}", seed));
        {
            MenuPlayer player(options);
            play_a_level(player);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::filesystem::path file = saves.path() / ledgers[i];
            if (const auto aside = read_file(file.string() + ".damaged-1")) {
                EXPECT_EQ(*aside, texts[i]);
                ++kept_aside;
                continue;
            }
            const std::string now = read_file(file).value_or("");
            for (const std::string& name : names_read(texts[i])) {
                EXPECT_NE(now.find(name + ' '), std::string::npos) << ledgers[i] << " lost " << name;
            }
        }
    }
    fmt::print("{} runs on damaged service files, {} files kept aside\n", rounds, kept_aside);
}

}  // namespace
