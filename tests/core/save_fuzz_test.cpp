// Feeds mutated saves to the readers. Every round has its own seed, and finds most under the sanitizers.

#include <nlohmann/json.hpp>

#include "core/boss_data.h"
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
    // Callers count on what this leaves behind as well as on the text: it overwrites the global
    // settings and progress, so a value that must outlast a call has to be stored first.
    settings = {.lang = static_cast<Language>(random.whole(0, language_count - 1)),
                .windowmode = static_cast<WindowMode>(random.whole(0, 1)),
                .screen_shape_type_saved = static_cast<ScreenShape>(random.whole(0, 2)),
                .crt_enabled_saved = random.one_in(2),
                .palette_pos = random.whole(0, palette_count - 1),
                .desable_encounter_screen = random.one_in(2)};
    progress = {.level_id = random.whole(1, level_count), .crtmode_unlocked = random.one_in(2)};
    // Both ends, 0 and level_count, are listed beside the random count, so that a game with
    // nothing cleared and one with everything cleared turn up often instead of once in many seeds.
    record_clears(1, random.pick({0, random.whole(1, level_count), level_count}), random.one_in(2));
    return encode_save_map();
}

std::size_t place_in(std::string_view text, Random& random) {
    // The size itself is a valid result: insert(), erase(), replace() and substr() all take it as
    // the place behind the last character, and throw only beyond it. An empty text gives 0.
    return random.whole(0, static_cast<double>(text.size()));
}

// Leaves the text JSON, more often than not.
void replace_value(std::string& text, Random& random) {
    // The picked string is a set of characters, any of which may stand before a value. The search
    // runs from a random place to the end without wrapping, so it can find nothing, and the text
    // then stays as it is.
    const std::size_t before = text.find_first_of(random.pick({":", "[", ",["}), place_in(text, random));
    // A quote means that a key or a string follows, and those are left alone. Where the match is
    // the last character, text[before + 1] is the terminating null, which may be read; the search
    // for an end then fails.
    if (before == std::string::npos || text[before + 1] == '"') return;

    const std::size_t start = before + 1;
    const bool is_list = text[start] == '[';
    // A list goes with its closing bracket, a plain value without the character that ends it. In
    // "a":[1,2] the start is 4 and the end 8, so 8 + 1 - 4 = 5 characters are replaced. A list
    // within a list ends the match at the inner bracket, which is one way for the text to stop
    // being JSON.
    const std::size_t end = text.find_first_of(is_list ? "]" : ",]}", start);
    if (end != std::string::npos) text.replace(start, end + is_list - start, random.pick(odd_values));
}

// What an editor may do to a file that it opens and stores: line ends, a byte-order mark, blank lines at the end.
std::string as_an_editor_stores(std::string text, Random& random) {
    if (random.one_in(2)) {
        // The insertion pushes the newline to at + 1, so the search goes on at at + 2. A smaller
        // step would find the same newline again and never finish.
        for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
    }
    if (random.one_in(2)) text.insert(0, "\xEF\xBB\xBF");
    text.append(random.whole(0, 2), '\n');
    return text;
}

// Each case must cope with `at` being the end of the text, or the text being empty: the lengths
// are cut to what is there, so case 0 then appends a byte and case 1 does nothing.
void damage_bytes(std::string& text, Random& random) {
    const std::size_t at = place_in(text, random);
    const std::size_t length = random.whole(1, 40);
    switch (random.whole(0, 4)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(random.whole(0, 255))); break;
        case 1: text.erase(at, length); break;
        // substr() makes a copy first, so the text can be inserted into itself.
        case 2: text.insert(at, text.substr(place_in(text, random), length)); break;
        // Squared, the length runs from 1 to 1600, which makes long runs of open brackets, digits
        // or null bytes.
        case 3: text.insert(at, length * length, random.pick({'[', '{', '9', '0', ' ', '\n', '\0'})); break;
        default: text.resize(at);
    }
}

// Closed, so that it parses: deeper than any save, or deep enough to overflow a reader that recurses.
void nest_deeply(std::string& text, Random& random) {
    const std::size_t depth = random.pick({17, 1000, 70'000});
    text.insert(place_in(text, random), std::string(depth, '[') + std::string(depth, ']'));
}

std::string mutated(std::string text, Random& random) {
    // One to 16 attempts, of which some may change nothing. The byte damage that follows is rarer,
    // as it mostly breaks the syntax: three texts in four get none, and one in 16 gets two or
    // more.
    for (int count = random.whole(1, 16); count > 0; --count) replace_value(text, random);
    while (random.one_in(4)) damage_bytes(text, random);
    return text;
}

// From the title into the nearest open level, and through its fight to the results.
void play_a_level(MenuPlayer& player) {
    player.confirm();
    // The limit turns a menu that leads nowhere into a failure at the check below, where the loop
    // would otherwise never end.
    for (int pushes = 0; pushes < 600 && current_room() != rm_main; ++pushes) {
        const bool browsing =
            current_room() == rm_levelselect && MenuPlayer::level_select_state() == levelselect_state_browse;
        // A loaded level_id may name a level that is not open. While the level select is browsing,
        // the cursor then steps back until it reaches an open one; everywhere else a confirm leads
        // on.
        browsing && !level_is_open(progress.level_id) ? player.move(-1) : player.confirm();
        player.run(3);
    }
    ASSERT_EQ(current_room(), rm_main) << "no battle can be entered";
    // A fatal failure in a helper only returns from that helper. The macro returns from this
    // function too, and the tests that call it look at HasFailure() before their next round.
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
        std::string text = mutated(sound_map(random), random);
        if (random.one_in(8)) nest_deeply(text, random);
        // The text is sealed just before it is unsealed, so this counts the texts that still read
        // as a map, whatever the seal.
        maps += unseal_save_map(seal_save_map(text)).has_value();
        save_map_version(text);
        apply_save_map(text);

        // The comparison starts from what the first load made of the text, not from the text,
        // since loading may turn odd values into others. What is saved after that must load and
        // save as itself.
        const std::string loaded = encode_save_map();
        launch();
        apply_save_map(loaded);
        ASSERT_EQ(encode_save_map(), loaded) << "seed " << seed;
    }
    // Of 500 rounds, more than 125 must still be maps. Without this the test could pass on texts
    // that were all turned away at once.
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

        // This harness is there for building the map and placing the files. It is ended before the
        // MenuPlayer starts with the same options, and so on the same folder, which outlives both.
        game.emplace(options);
        const std::string text = mutated(sound_map(random), random);
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, text));
        // The seal goes on after the mutations, so they reach the code behind it. Only this sealed
        // file gets the editor's changes and the late byte damage; the cloud copies on Windows and
        // Android are the bare text.
        std::string file = seal_save_map(text);
        // From a stream of its own, so that the same maps are damaged as without: an editor's changes cost none.
        if (Random editor(1'000'000 + seed); editor.one_in(3)) file = as_an_editor_stores(file, editor);
        if (random.one_in(8)) damage_bytes(file, random);
        ASSERT_TRUE(os == os_kind_windows   ? write_file(SteamStandIn::cloud_path(cloud_save_file), text)
                    : os == os_kind_android ? write_file(PlayGamesStandIn::cloud_path(), text)
                                            : write_file(save_path(local.filename().string()), file));
        game.reset();

        MenuPlayer player(options);
        loaded += !player.logged("cannot be read") && !player.logged("is broken");
        play_a_level(player);
    }
    // After a failure the loop stopped early, and the count below would only add a second,
    // misleading one.
    if (HasFailure()) return;
    EXPECT_GT(loaded, rounds / 4);
    fmt::print("{} starts, {} of them from the mutated copy\n", rounds, loaded);
}

using nlohmann::json;

// A sound map that lacks some of its keys, and the ends of some lists.
json thinned(const json& map, Random& random) {
    json thin = json::object();
    for (const auto& [key, value] : map.items()) {
        if (key == "save_data_version" || !random.one_in(3)) thin[key] = value;
        // The test for the key comes first because thin[key] would create a dropped key as null,
        // and get_ref() throws on a null.
        if (thin.contains(key) && value.is_array() && random.one_in(3)) {
            // The new size is at most the old one, so a list is only ever cut, down to an empty
            // one at times.
            thin[key].get_ref<json::array_t&>().resize(random.whole(0, static_cast<double>(value.size())));
        }
    }
    return thin;
}

// What the loaded map must hold where `cloud`, if it won, holds nothing: the local value. Where it holds one, its own.
void expect_merged(const json& loaded, const json& mine, const json& cloud) {
    for (const auto& [key, value] : mine.items()) {
        // Counted up; off where CRT mode can't be had; put back to the first character by the title.
        if (key == "save_data_version" || key == "crt_enabled" || key == "chara_id") continue;
        const json& top = cloud.contains(key) ? cloud[key] : value;
        for (std::size_t i = 0; i < (value.is_array() ? value.size() : 1); ++i) {
            // Lists are merged element by element: with [5,6,7] here and [9] in the cloud, [9,6,7]
            // is expected.
            const json& expected = !value.is_array() ? top : i < top.size() ? top[i] : value[i];
            const json& got = value.is_array() ? loaded[key][i] : loaded[key];
            // These entries are open in any game, whatever either copy says, so they are not
            // compared.
            const bool always_open = (key == "boss_progress" && i == static_cast<std::size_t>(boss_data[1].uniq_id)) ||
                                     ((key == "palette_progress" || key == "character_progress") && i == 0);
            if (!always_open) {
                EXPECT_EQ(got, expected) << key << " " << i;
            }
        }
    }
}

TEST_F(Save, WhatACloudCopyLacksTheLocalSaveKeepsAndItsKeptCopyComesBack) {
    const int rounds = rounds_to_play(12, 400);
    int cloud_won = 0;
    int put_back = 0;
    for (int seed = 0; seed < rounds && !HasFailure(); ++seed) {
        Random random(seed);
        const HarnessOptions options{.os = random.pick({os_kind_windows, os_kind_android})};
        clear_folder();
        launch(options);
        json mine = json::parse(sound_map(random));
        mine["save_data_version"] = random.whole(0, 50);
        json cloud = thinned(json::parse(sound_map(random)), random);
        // The cloud's version is one lower, equal, or up to three higher than the local one, so
        // that either copy can win.
        cloud["save_data_version"] = mine["save_data_version"].get<int>() + random.whole(-1, 3);
        const std::string cloud_text = random.one_in(4) ? mutated(cloud.dump(), random) : cloud.dump();
        SCOPED_TRACE(fmt::format("seed {}: {} over {}", seed, cloud_text.substr(0, 300), mine.dump()));

        start_with_copies(options, mine.dump(), cloud_text);
        // The log tells which copy won, and the expectations follow from that; the test does not
        // work out the winner itself.
        const bool won = game->logged("loading the cloud copy");
        cloud_won += won;
        // On Android only the first line of the cloud file is taken as the save. Without a newline
        // find() gives npos, and the whole text is taken.
        const std::string taken =
            cloud_text.substr(0, options.os == os_kind_android ? cloud_text.find('\n') : std::string::npos);
        expect_merged(json::parse(encode_save_map()), mine, won ? json::parse(taken) : json::object());

        // Two more starts show that the cloud copy, still in place, does not push the local save
        // aside a second time.
        for (int start = 0; start < 2; ++start) restart(options);
        const std::filesystem::path kept = local.string() + ".before-cloud-1";
        EXPECT_FALSE(file_exists(local.string() + ".before-cloud-2")) << "kept twice";
        if (!file_exists(kept)) continue;

        ++put_back;
        std::filesystem::rename(kept, local);
        // The restored copy must hold against the same cloud copy that won before, at the second
        // start as well as the first.
        for (int start = 0; start < 2; ++start) {
            restart(options);
            expect_merged(json::parse(encode_save_map()), mine, json::object());
        }
    }
    fmt::print("{} starts over two copies, {} won by the cloud's, {} kept copies put back\n", rounds, cloud_won,
               put_back);
}

// A cloud copy nested deeper than a reader's stack, or larger than a save can be, over a save with progress in it.
TEST_F(Save, AHostileCloudCopyIsRefusedOrKeptAsideAndTheLocalSavePlaysOn) {
    const int rounds = rounds_to_play(6, 200);
    int nested = 0;
    int too_large = 0;
    for (int seed = 0; seed < rounds && !HasFailure(); ++seed) {
        Random random(seed);
        const HarnessOptions options{.os = random.pick({os_kind_windows, os_kind_android}), .save_dir = folder.path()};
        clear_folder();
        game.emplace(options);
        // Called for the progress and settings it leaves, not for its text.
        sound_map(random);
        const int totalchain = progress.totalchain = random.whole(1, 1000);
        // Written before the cloud copy is made, because that calls sound_map() again and replaces
        // the progress. The total is kept in a variable for the same reason, and is at least 1 so
        // that a lost save shows.
        ASSERT_TRUE(write_file(local, seal_save_map(encode_save_map())));
        std::string cloud = mutated(thinned(json::parse(sound_map(random)), random).dump(), random);
        const bool nest = random.one_in(2);
        if (nest) {
            nest_deeply(cloud, random);
        } else {
            // One to three MiB of one character. Blanks leave JSON valid, sevens do not, and on
            // Android a run of newlines is cut off again with all that follows the first line.
            cloud.append(static_cast<std::size_t>(random.whole(1, 3)) << 20, random.pick({' ', '\n', '7'}));
        }
        ASSERT_TRUE(write_file(
            options.os == os_kind_windows ? SteamStandIn::cloud_path(cloud_save_file) : PlayGamesStandIn::cloud_path(),
            cloud));
        game.reset();
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, cloud.substr(0, 200)));

        MenuPlayer player(options);
        const std::string taken = cloud.substr(0, options.os == os_kind_android ? cloud.find('\n') : std::string::npos);
        if (taken.size() > largest_file) {
            ++too_large;
            EXPECT_TRUE(player.logged("the cloud copy is too large"));
            // Compared inside EXPECT_TRUE, so that a failure does not print megabytes of text.
            EXPECT_TRUE(read_file(folder.path() / "savedata.json.too-large-1", taken.size()) == taken);
        }
        nested += player.logged("nests more than");
        // Checked before the level is played, as a won fight may add to the total. If the cloud
        // copy was loaded, its mutated total may be anything.
        if (!player.logged("loading the cloud copy")) {
            EXPECT_EQ(progress.totalchain, totalchain);
        }
        play_a_level(player);
    }
    fmt::print("{} hostile cloud copies, {} of them nested too deep, {} too large\n", rounds, nested, too_large);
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
    // The game's own reader decides which names count, so the test needs no second opinion on
    // damaged lines. It works in a scratch folder, away from the files under test.
    const std::string listing = Ledger(file).listing();
    // Each line of the listing must end in a newline. For "A 1\nB 2\n" the places are 0 and 4, and
    // 8 ends the loop; without the last newline, npos + 1 would wrap to 0 and start over.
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
            // emplace_back() returns the stored text, so texts[i] is exactly what was written to
            // ledgers[i]. All five files are written on each platform.
            ASSERT_TRUE(write_file(saves.path() / ledger, texts.emplace_back(mutated_ledger(random))));
        }
        SCOPED_TRACE(fmt::format("seed {}", seed));
        {
            MenuPlayer player(options);
            play_a_level(player);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::filesystem::path file = saves.path() / ledgers[i];
            // A file has two permitted fates: moved aside byte for byte, or still in place with
            // every name that could be read from it. Values may change in play, so only names are
            // looked for.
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
