/*
 * Starts the program: reads the command line, opens the window, the sound and the input, and runs
 * the game until the player quits. The options are parsed in full before any device is opened, so
 * a bad argument ends the program without a window. From then on the loop in play drives
 * everything, one paced frame at a time, and an exception from any stage ends up in main as a log
 * line and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <map>
#include <random>

#include "app/game.h"
#include "audio/sounds.h"
#include "engine/backend/gl_display.h"
#include "engine/backend/input_pump.h"
#include "engine/backend/openal_mixer.h"
#include "engine/backend/system.h"
#include "engine/frame_pacer.h"
#include "engine/log.h"
#include "engine/silent_mixer.h"
#include "engine/world.h"

namespace {

struct Options {
    // Empty unless --os is given, in which case play keeps the real system's kind.
    std::optional<OsKind> os;
    DebugSwitches debug;
    std::filesystem::path save_dir;
};

// Only registers the options; they are filled in when main parses. The callbacks run after this
// function has returned, so they may refer to the static maps and the caller's options but not to
// its locals.
void describe(CLI::App& command_line, Options& options) {
    static const std::map<std::string, OsKind> os_kinds{
        {"linux", os_kind_linux}, {"windows", os_kind_windows}, {"android", os_kind_android}, {"ios", os_kind_ios}};
    // Each name leads to a pointer to member, so a single line in turn_on can set whichever switch
    // was named.
    static const std::map<std::string, bool DebugSwitches::*> switches{
        {"debug_mode_allunlocked", &DebugSwitches::debug_mode_allunlocked},
        {"debug_mode_allcharaunlocked", &DebugSwitches::debug_mode_allcharaunlocked},
        {"debug_mode_allpaletteunlocked", &DebugSwitches::debug_mode_allpaletteunlocked},
        {"debug_mode_cleared", &DebugSwitches::debug_mode_cleared},
        {"debug_mode_star", &DebugSwitches::debug_mode_star},
        {"debug_mode_bosshp", &DebugSwitches::debug_mode_bosshp},
        {"debug_mode_achivement", &DebugSwitches::debug_mode_achivement},
        {"debug_skip_tutorial", &DebugSwitches::debug_skip_tutorial}};

    const auto pretend = [&](const std::string& name) { options.os = os_kinds.at(name); };
    const auto turn_on = [&](const std::vector<std::string>& names) {
        // Switches add up: naming debug_mode_star and debug_skip_tutorial sets both and leaves the
        // rest as they were. The name check runs before this callback, so at() finds its key.
        for (const std::string& name : names) options.debug.*switches.at(name) = true;
    };
    command_line
        .add_option_function<std::string>("--os", pretend,
                                          "Behave as on that system; on a phone, the mouse is a finger")
        ->check(CLI::IsMember(os_kinds));
    command_line.add_option_function<std::vector<std::string>>("--debug", turn_on, "Turn on a debug switch")
        ->check(CLI::IsMember(switches));
    command_line.add_option("--save-dir", options.save_dir, "Keep saves here rather than in the user's data folder");
    command_line.failure_message(CLI::FailureMessage::help);
}

std::unique_ptr<Mixer> open_mixer(const std::filesystem::path& data_dir) {
    // A null device is not an error: the game then runs on a silent mixer, and callers always get
    // a mixer to use.
    if (auto device = open_audio_device(data_dir, all_sounds)) return device;
    log_line("No sound device: playing in silence");
    return std::make_unique<SilentMixer>();
}

void play(const Options& options) {
    const std::filesystem::path data_dir = find_data_dir();
    const auto display = open_window(data_dir, "Catchfire");
    const auto sound = open_mixer(data_dir);
    // Decided by the --os option alone; without it the pump is given false.
    InputPump input(options.os == os_kind_android || options.os == os_kind_ios);

    OsFacts os = read_os_facts();
    // Replaces just the kind; the other facts remain those of the real system.
    os.kind = options.os.value_or(os.kind);
    const std::filesystem::path save_dir = options.save_dir.empty() ? user_save_dir() : options.save_dir;
    // The game gets bare pointers to the display and the mixer. Both are declared before it, so
    // they are destroyed after it.
    Game game({.host = {display.get(), sound.get(), os, save_dir.string(), has_network},
               .seed = std::random_device{}(),
               .debug = options.debug});

    FramePacer pacer;
    while (!quit_requested()) {
        const double seconds = pacer.wait();
        // Leaves before the frame is played, so nothing more is drawn once polling fails.
        if (!input.poll()) break;
        game.frame(seconds);
        display->present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App command_line("Catchfire: catch the boss's bullets and carry them back.");
        Options options;
        describe(command_line, options);
        // Returns from main by itself on a parse error or a request for help, with the exit code
        // that CLI11 chooses.
        CLI11_PARSE(command_line, argc, argv);
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log_line("Catchfire cannot run: {}", error.what());
        return EXIT_FAILURE;
    }
}
