// Plays a fight in a window at the game's own pace, paced and presented as the game paces and presents itself, and
// reports how even its frames were and where the uneven ones came from. Frames before the fight starts are paced too,
// but not counted.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "audio/sounds.h"
#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/clock.h"
#include "core/settings.h"
#include "core/window.h"
#include "engine/backend/input_pump.h"
#include "engine/backend/openal_mixer.h"
#include "engine/backend/system.h"
#include "engine/frame_pacer.h"
#include "flow/battle/battle_flow.h"
#include "tools/harness/harness.h"
#include "tools/harness/pilot.h"

namespace {

using WallClock = std::chrono::steady_clock;

// An empty `csv` means that no table is written, and `frames` is an upper bound: a round that ends
// sooner gives fewer.
struct Options {
    int level = 29;
    int character = chara_alex;
    int frames = 3600;
    bool crt = false;
    std::uint64_t seed = 1;
    std::filesystem::path csv;
};

// One counted frame. Times are in milliseconds.
struct Frame {
    double late = 0;          // from its deadline to its start: a late waking, or the last frame's overrun
    bool overran = false;     // the last frame's work ended after this one's deadline, so there was no sleep
    double interval = 0;      // from the last frame's start to this one's, by the wall clock
    double step = 0;          // `time_delta_true`
    double time_delta = 0;    // as the game used it
    bool full_speed = false;  // no pause, slow motion or hit-stop
    bool cut_in = false;      // in the Break's slow motion, where an on-time frame rounds to no step at all
    double pilot = 0;         // the bot's choice, which the game itself doesn't spend
    double update = 0;        // the game's frame, sound included
    double present = 0;       // drawing the draw list, and the swap
};

// What `fight` hands to `summarise`. `crt`, `window` and `gui` are read back after the last frame,
// so they tell what was in force rather than what was asked for.
struct Run {
    std::vector<Frame> frames;
    bool crt = false;
    std::string sound;
    Vec window;
    Vec gui;
};

double milliseconds(WallClock::duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
}

// Steps are compared as whole tenths, since measured ones hardly ever equal 1 exactly: 0.96 and
// 1.04 both give 10 and pass for a whole frame, 0.94 gives 9 and doesn't.
int tenths(double frames) {
    return static_cast<int>(std::lround(frames * 10));
}

// The one-minute figure, which comes first in the file. Where the file cannot be opened, the
// extraction leaves `minute` as it was, and -1 is reported.
double load_average() {
    std::ifstream file("/proc/loadavg");
    double minute = -1;
    file >> minute;
    return minute;
}

// Takes its own copy, because it sorts it. The empty case must leave first, with a JSON null:
// `values.size() - 1` would wrap around.
nlohmann::ordered_json spread(std::vector<double> values) {
    if (values.empty()) return nullptr;
    std::ranges::sort(values);
    const auto at = [&](double share) {
        // The place is rounded down, so each figure is a value that was really measured, not one
        // between two: of 3600 values, p99 is at 0.99 * 3599 = 3563.01, so at index 3563.
        const auto place = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
        return std::round(values[place] * 100) / 100;
    };
    return {{"p50", at(0.5)}, {"p90", at(0.9)}, {"p99", at(0.99)}, {"p99.9", at(0.999)}, {"max", at(1)}};
}

// `field` is a pointer to a member of `Frame`, so the same loop gathers any of its times.
template <class Field>
std::vector<double> column(const std::vector<Frame>& frames, Field field) {
    std::vector<double> values;
    values.reserve(frames.size());
    for (const Frame& frame : frames) values.push_back(frame.*field);
    return values;
}

// Why a frame's step was not a whole frame.
std::string cause(const Frame& frame, const Frame* last) {
    // Only steps that don't round to 1.0 come here, so below ten tenths is a short step and
    // whatever passes this test is a long one. As it is tested first, a short step counts as early
    // even if the frame before it overran.
    if (tenths(frame.step) < 10) return "early, after a late one";
    if (frame.overran) {
        // The larger part of the last frame takes the blame: presenting for 9 ms against 5 of
        // update and 2 of pilot is "presenting", as 9 > 7. A tie goes to the work, and so does the
        // first counted frame, which has no `last`.
        if (last && last->present > last->update + last->pilot) return "overran: presenting";
        return "overran: the frame's work";
    }
    return "woke late";
}

// One pass over the frames gathers the counts; the spreads of the times are then worked out column
// by column. `load_before` is paired with a second reading taken here, once the fight is over.
nlohmann::ordered_json summarise(const Run& run, double load_before) {
    const std::vector<Frame>& frames = run.frames;
    std::map<std::string, int> steps;
    std::map<std::string, int> causes;
    int whole = 0;
    int full_speed = 0;
    int whole_at_full_speed = 0;
    int cut_in = 0;
    int cut_in_moving = 0;
    double cut_in_advance = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        // The keys are text and the map sorts them as text, so "10.0" is listed before "2.0".
        ++steps[fmt::format("{:.1f}", tenths(frame.step) / 10.0)];
        if (tenths(frame.step) == 10) {
            ++whole;
        } else {
            ++causes[cause(frame, i > 0 ? &frames[i - 1] : nullptr)];
        }
        if (frame.cut_in) {
            ++cut_in;
            cut_in_moving += frame.time_delta > 0;
            cut_in_advance += frame.time_delta;
        }
        // Whatever follows in the loop sees full-speed frames only. Pauses and slow motion change
        // `time_delta` on purpose and would spoil the share of even frames.
        if (!frame.full_speed) continue;
        ++full_speed;
        if (tenths(frame.time_delta) == 10) ++whole_at_full_speed;
    }
    // A percentage to two decimals: 3587 of 3600 is 9963.9, rounded to 9964 and divided to 99.64.
    // Starting from 1e4 keeps the division out of whole numbers, and an empty whole gives 0.
    const auto share = [](int part, int all) { return all > 0 ? std::round(1e4 * part / all) / 100 : 0.0; };

    return {{"frames", frames.size()},
            {"crt", run.crt},
            {"sound", run.sound},
            {"window", fmt::format("{}x{}", run.window.x, run.window.y)},
            {"gui_layer", fmt::format("{}x{}", run.gui.x, run.gui.y)},
            {"load_average", {load_before, load_average()}},
            {"whole_steps_percent", share(whole, static_cast<int>(frames.size()))},
            {"time_delta_1_at_full_speed_percent", share(whole_at_full_speed, full_speed)},
            {"full_speed_frames", full_speed},
            {"break_cut_in",
             {{"frames", cut_in},
              {"frames_with_a_step", cut_in_moving},
              {"battle_frames", std::round(cut_in_advance * 10) / 10}}},
            {"steps", steps},
            {"uneven_because", causes},
            {"interval_ms", spread(column(frames, &Frame::interval))},
            {"late_ms", spread(column(frames, &Frame::late))},
            {"pilot_ms", spread(column(frames, &Frame::pilot))},
            {"update_ms", spread(column(frames, &Frame::update))},
            {"present_ms", spread(column(frames, &Frame::present))}};
}

// The header and the format string name the same nine columns in the same order, so a change to
// one needs the other. `{:d}` writes the flags as 0 or 1.
void write_csv(const std::filesystem::path& path, const std::vector<Frame>& frames) {
    std::ofstream file(path);
    file << "late_ms,overran,interval_ms,step,time_delta,full_speed,pilot_ms,update_ms,present_ms\n";
    for (const Frame& f : frames) {
        file << fmt::format("{:.3f},{:d},{:.3f},{:.4f},{:.1f},{:d},{:.3f},{:.3f},{:.3f}\n", f.late, f.overran,
                            f.interval, f.step, f.time_delta, f.full_speed, f.pilot, f.update, f.present);
    }
}

// Sets all three keys on every call, pressed or not, so a button that the pilot lets go of is
// released in that same frame.
void hold(Buttons buttons) {
    devices[Key::left].set(buttons.move < 0);
    devices[Key::right].set(buttons.move > 0);
    devices[Key::z].set(buttons.fire);
}

// Runs until enough frames are counted, the window's events end it, or the round is decided, so
// the run may hold fewer frames than asked for.
Run fight(const Options& options) {
    Run run;
    // Without a sound card the music is still read and mixed, as a card's own thread would mix it.
    std::vector<float> recording;
    // `recording` is declared ahead of the mixer and so outlives it, and the mixer in turn
    // outlives the harness, which gets only a bare pointer to it.
    std::unique_ptr<Mixer> sound = open_audio_device(find_data_dir(), all_sounds);
    run.sound = sound ? "device" : "mixed in memory";
    if (!sound) sound = open_audio_loopback(find_data_dir(), all_sounds, recording);
    Harness game({.seed = options.seed, .window = true, .mixer = sound.get()});
    game.boot();
    settings.crt_enabled = settings.crt_enabled_saved = options.crt;
    change_window_size();
    game.enter_battle(options.level, options.character);

    InputPump window_events(false);
    const auto pilot = make_pilot(PilotKind::bot, options.seed);
    std::vector<Frame>& frames = run.frames;
    FramePacer pacer;
    WallClock::time_point last_start = WallClock::now();
    WallClock::time_point last_end = last_start;
    while (static_cast<int>(frames.size()) < options.frames) {
        Frame frame;
        // Read before `wait`, because both the overrun and the lateness are measured against the
        // deadline that this wait is for.
        const WallClock::time_point deadline = pacer.deadline();
        frame.overran = last_end > deadline;
        const double seconds = pacer.wait();
        const WallClock::time_point start = WallClock::now();
        frame.late = milliseconds(start - deadline);
        frame.interval = milliseconds(start - last_start);
        last_start = start;

        if (!window_events.poll()) break;
        // Noted before the game runs, so the frame in which the fight starts is itself left out
        // and counting begins with the next.
        const bool fighting = battle.game_start;
        hold(fighting ? pilot->decide() : Buttons{});
        // Refilled before each frame, so damage doesn't add up and end the fight before enough
        // frames are counted.
        battle.hp = battle.hp_max;
        // Also read before the game runs: the speed that the frame starts with. A `time_mod` of 0
        // sets neither flag, one of 0.2 sets `cut_in`.
        frame.full_speed = game_clock.time_mod == 1 && game_clock.time_mod2 == 1;
        frame.cut_in = game_clock.time_mod > 0 && game_clock.time_mod < 1;
        const WallClock::time_point decided = WallClock::now();
        game.options.frame_length = seconds;
        game.run();
        const WallClock::time_point updated = WallClock::now();
        game.present();
        last_end = WallClock::now();

        // Read after the frame has run, unlike the flags above, so that they are the steps this
        // frame left in the clock.
        frame.step = game_clock.time_delta_true;
        frame.time_delta = game_clock.time_delta;
        frame.pilot = milliseconds(decided - start);
        frame.update = milliseconds(updated - decided);
        frame.present = milliseconds(last_end - updated);
        if (fighting) frames.push_back(frame);

        // Tested after the frame is stored, so the one that decides the round still counts.
        const int round = first<game_levelclear_mgr>()->state;
        if (round >= round_state_boss_down || round == round_state_gameover_banner) break;
    }
    run.crt = settings.crt_enabled;
    run.window = host.display->window_size();
    run.gui = screen.gui_size;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App line("Plays a fight in a window at the game's own pace, and reports how even the frames were.");
        Options options;
        line.add_option("--level", options.level, "The level to fight")->check(CLI::Range(1, level_count));
        line.add_option("--character", options.character, "Who fights it")->check(CLI::Range(0, character_count - 1));
        line.add_option("--frames", options.frames, "Frames of the fight to count")->check(CLI::PositiveNumber);
        line.add_flag("--crt", options.crt, "With the CRT filter");
        line.add_option("--seed", options.seed, "The bot's and the fight's");
        line.add_option("--csv", options.csv, "Also write every counted frame to this file");
        CLI11_PARSE(line, argc, argv);

        // Taken before the fight, so that the tool's own work doesn't raise it.
        const double load_before = load_average();
        const Run run = fight(options);
        if (!options.csv.empty()) write_csv(options.csv, run.frames);
        fmt::print("{}\n", summarise(run, load_before).dump());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "frame_pacing: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
