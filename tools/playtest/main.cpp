// Plays the real game on a fixed clock and seed, as fast as it can, and ends with one line of JSON.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <numeric>

#include "core/boss_data.h"
#include "core/palette.h"
#include "core/settings.h"
#include "engine/backend/gl_display.h"
#include "tools/harness/campaign.h"

namespace {

// The limit for a campaign when `--frames` isn't given; at 60 frames a second, a little over nine
// hours of play.
constexpr int campaign_frames = 2'000'000;

// `language` and `palette` are optional so that leaving them out can be told from choosing 0. An
// empty `shots` means no pictures, and then nothing is rendered.
struct Options {
    HarnessOptions game;
    PlayOptions play;
    int level = 1;
    int character = chara_alex;
    std::optional<int> language;
    std::optional<int> palette;
    std::filesystem::path shots;
    int every = 60;
    int linger = 0;
    bool campaign = false;
    bool list_fights = false;
};

template <class T>
void add_choice(CLI::App& command_line, const std::string& name, T& value, const std::map<std::string, T>& choices,
                const std::string& help) {
    // Runs during parsing, after `add_choice` has returned: it keeps its own copy of `choices`,
    // which callers pass as a temporary, but only a reference to `value`, which must still exist
    // then. The membership check comes first, so `at` finds its key.
    const auto choose = [&value, choices](const std::string& choice) { value = choices.at(choice); };
    command_line.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices));
}

void describe(CLI::App& line, Options& options) {
    // "30" becomes a frame length of 1/30 s; "jitter" leaves the frame length at its default and
    // sets the unevenness instead. `stod` sees only the numbers that the check on `--fps` lets
    // through.
    const auto set_rate = [&](const std::string& rate) {
        if (rate == "jitter") {
            options.game.jitter = 0.5;
        } else {
            options.game.frame_length = 1 / std::stod(rate);
        }
    };
    line.add_option("--level", options.level, "The level to fight")->check(CLI::Range(0, level_count));
    line.add_option("--character", options.character, "Who fights it")->check(CLI::Range(0, character_count - 1));
    line.add_option("--seed", options.game.seed, "The same seed gives the same run");
    line.add_option("--frames", options.play.max_frames, "Give up after that many")->check(CLI::PositiveNumber);
    add_choice(line, "--pilot", options.play.pilot,
               {{"idle", PilotKind::idle}, {"random", PilotKind::random}, {"bot", PilotKind::bot}},
               "Who works the buttons; the bot by default");
    line.add_flag("--top-up", options.play.top_up, "Refill the player's health before every frame");
    line.add_option_function<std::string>("--fps", set_rate, "Frames a second; jitter is an uneven 60")
        ->check(CLI::IsMember({"15", "30", "60", "144", "jitter"}));
    add_choice(
        line, "--os", options.game.os,
        {{"linux", os_kind_linux}, {"windows", os_kind_windows}, {"android", os_kind_android}, {"ios", os_kind_ios}},
        "Behave as on that system; a phone is played by touch");
    line.add_option("--lang", options.language, "The language")->check(CLI::Range(0, language_count - 1));
    line.add_option("--palette", options.palette, "0 is each level's own")->check(CLI::Range(0, palette_count - 1));
    line.add_option("--save-dir", options.game.save_dir, "Keep saves here rather than in a temporary folder");
    line.add_option("--shots", options.shots, "Render, and save pictures of the window in this folder");
    line.add_option("--every", options.every, "Frames from one picture to the next")->check(CLI::PositiveNumber);
    line.add_option("--linger", options.linger, "Frames to go on idle after a fight, for pictures of what follows")
        ->check(CLI::NonNegativeNumber);
    line.add_flag("--list-fights", options.list_fights,
                  "Print each level with each character that may fight it, one pair a line, and stop");
    // A campaign goes through the levels by itself, so naming a level or a character along with it
    // is refused.
    line.add_flag("--campaign", options.campaign, "Play the whole game through its menus, and check the save")
        ->excludes("--level", "--character");
    line.failure_message(CLI::FailureMessage::help);
}

// Called between booting and entering the battle. What wasn't given on the command line stays as
// booting left it.
void apply_settings(const Options& options) {
    if (options.language) settings.lang = static_cast<Language>(*options.language);
    if (!options.palette) return;
    settings.palette_pos = *options.palette;
    change_color_palette();
}

void print_level(const BossData& level) {
    fmt::print("{}: stars at chains of {} and times of {} s\n", level.name, fmt::join(level.star_rate_chain, "/"),
               fmt::join(level.star_rate_time, "/"));
}

// Takes the report by value, since it sorts the frame times. It needs at least one frame: the mean
// divides by their number, and `at` throws on an empty list.
nlohmann::ordered_json summarise(Outcome outcome, Report report, std::optional<int> draw_calls) {
    constexpr std::array outcomes{"won", "lost", "timeout"};
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    std::vector<float>& times = report.frame_us;
    std::ranges::sort(times);

    // The names are picked by the outcome's number, so their order must follow that of `Outcome`.
    // The p99 of 1000 times is the one at index 990. The draw calls are null when no picture was
    // taken.
    return {{"outcome", outcomes.at(static_cast<std::size_t>(outcome))},
            {"frames", report.frames},
            {"fight_seconds", rounded(report.fight_seconds)},
            {"max_chain", report.max_chain},
            {"hits_taken", report.hits_taken},
            {"boss_states", report.boss_states},
            {"peak_instances", report.peak_instances},
            {"frame_us_mean", rounded(std::accumulate(times.begin(), times.end(), 0.0) / report.frames)},
            {"frame_us_p99", rounded(times.at(times.size() * 99 / 100))},
            {"draw_calls_max", draw_calls ? nlohmann::json(*draw_calls) : nullptr},
            {"hash", fmt::format("{:016x}", report.hash)}};
}

// Boots, applies the settings, and only then enters the battle; a campaign gets there through the
// menus instead. The JSON is printed last, after the level's line, so that a caller can take the
// final line of output.
Outcome play(const Options& options) {
    Harness game(options.game);
    game.boot();
    apply_settings(options);
    if (!options.campaign) game.enter_battle(options.level, options.character);

    Playthrough run(game, options.play);
    std::optional<int> draw_calls;
    // With `every` at 60, frames 60, 120 and so on are saved, as 000060.png and 000120.png; the
    // zeros keep them in order by name. Draw calls are read only here, so the reported maximum is
    // over pictured frames alone. The cast throws if the display isn't a `GlDisplay`.
    const auto take_shot = [&](int frame, std::string_view prefix) {
        if (options.shots.empty() || frame % options.every != 0) return;
        const std::string path = options.shots / fmt::format("{}{:06}.png", prefix, frame);
        if (!game.screenshot(path)) throw std::runtime_error("cannot write " + path);
        draw_calls = std::max(draw_calls.value_or(0), dynamic_cast<GlDisplay&>(*host.display).draw_calls());
    };
    run.after_frame = [&] { take_shot(run.report.frames, ""); };

    try {
        const Outcome outcome = options.campaign ? play_campaign(run) : run.fight();
        // These frames are numbered afresh from 1, and the prefix keeps their pictures from
        // overwriting those of the fight.
        for (int frame = 1; frame <= options.linger; ++frame) {
            game.run();
            take_shot(frame, "after_");
        }
        if (!options.campaign) print_level(boss_data[options.level]);
        fmt::print("{}\n", summarise(outcome, run.report, draw_calls).dump());
        return outcome;
    } catch (const Fault& fault) {
        // Adds the place to the message. The level is taken from `progress` and not from the
        // options, which don't say how far a campaign has got. Other exceptions pass through to
        // `main` as they are.
        throw Fault(fmt::format("level {}, frame {}: {}", progress.level_id, run.report.frames, fault.what()));
    }
}

// A level whose row fixes the character is fought by the first one alone.
void list_fights() {
    for (int level = 1; level <= level_count; ++level) {
        const int characters = boss_data[level].fixed_character ? 1 : character_count;
        for (int character = 0; character < characters; ++character) fmt::print("{} {}\n", level, character);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App command_line("Plays Catchfire without a player, and reports how it went.");
        Options options;
        describe(command_line, options);
        CLI11_PARSE(command_line, argc, argv);
        if (options.list_fights) {
            list_fights();
            return EXIT_SUCCESS;
        }

        // Must last until `main` returns: a campaign's save is read back from this folder after
        // `play` has ended.
        const TempFolder saves;
        if (options.game.save_dir.empty()) options.game.save_dir = saves.path();
        // Asks whether the option was given at all, so that a limit set by hand holds for a
        // campaign too.
        if (options.campaign && command_line.count("--frames") == 0) options.play.max_frames = campaign_frames;
        options.game.render = !options.shots.empty();
        if (options.game.render) std::filesystem::create_directories(options.shots);

        const Outcome outcome = play(options);
        // A single fight is a success however it ends, lost or timed out included; the outcome is
        // in the JSON. Only a campaign has to be won.
        if (!options.campaign) return EXIT_SUCCESS;
        if (outcome != Outcome::won) throw Fault(fmt::format("the campaign ended at level {}", progress.level_id));
        check_completed_save(options.game);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
