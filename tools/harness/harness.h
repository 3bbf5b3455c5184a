#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/progress.h"
#include "core/rooms.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/silent_mixer.h"
#include "engine/world.h"
#include "tools/harness/temp_folder.h"

struct Image;

struct HarnessOptions {
    OsKind os = os_kind_linux;
    std::string language = "en";
    std::string region;
    bool online = true;
    std::uint64_t seed = 1;
    std::string save_dir;  // empty: a temporary folder
    DebugSwitches debug;
    ServiceConditions services;
    Vec display_size;  // zero: a 1920 x 1080 monitor, or on mobile an upright 540 x 960 phone
    double frame_length = 1 / frames_per_second;  // seconds
    double jitter = 0;                            // each frame is longer or shorter by up to this fraction
    bool render = false;                          // through real GL, off screen; needed for pictures
    bool window = false;                          // through real GL in a window of the desktop, as the game draws
    Mixer* mixer = nullptr;                       // null: a silent one
};

// Plays the real game a frame at a time, for tests and tools. It begins in the start-up room, before the first frame.
class Harness {
public:
    explicit Harness(const HarnessOptions& chosen = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    void run(int frames = 1);
    // False if `done` still doesn't hold after that many frames.
    template <class Predicate>
    bool run_until(Predicate done, int max_frames = 3600) {
        for (int i = 0; i < max_frames && !done(); ++i) run();
        return done();
    }
    int frames_run() const { return frame_count; }

    // These boot first if need be, and return with the room made but before its first frame.
    void boot();  // to the title
    void enter_room(RoomId room);
    // Opens the level and the character, too.
    void enter_battle(int level, int character = chara_alex);

    void hold(Key key) { devices[key].set(true); }
    void release(Key key) { devices[key].set(false); }
    // Runs one frame with the key down.
    void press(Key key);

    // Puts a finger down, or moves it, at a position in the room.
    void touch(Vec at, int finger = 0);
    void lift(int finger = 0) { devices.touches.at(finger).contact.set(false); }
    // Runs one frame with the finger down.
    void tap(Vec at, int finger = 0);

    // Shows the last frame, as the game does after each one.
    void present() { display->present(); }
    // Of the last frame. Both need `render` or `window`.
    bool screenshot(const std::string& path) { return display->save_screenshot(path); }
    Image capture();

    StandIns& stand_ins() { return game->stand_ins(); }
    ServiceConditions& conditions() { return stand_ins().backstage.conditions; }

    const std::vector<std::string>& log() const;
    bool logged(std::string_view part) const;

    HarnessOptions options;  // the frame length and the jitter may be changed between frames

private:
    std::optional<TempFolder> temporary_saves;
    std::unique_ptr<Display> display;
    SilentMixer silence;
    Random frame_lengths;
    LogSink outer_sink = log_sink;
    int frame_count = 0;
    std::optional<Game> game;
};
