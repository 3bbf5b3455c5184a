/*
 * Sets up a whole game around a display, a mixer, a save folder and a log, then advances it frame
 * by frame on demand. The constructor gathers these surroundings before it launches the game, and
 * the destructor takes them away in the opposite order. Booting, changing rooms and pressing keys
 * all come down to `run`, which also counts the frames.
 */
#include "tools/harness/harness.h"

#include <stdexcept>

#include "core/boss_data.h"
#include "engine/backend/gl_display.h"
#include "engine/backend/system.h"
#include "engine/draw_list.h"

namespace {

// One list for the whole process: a new Harness empties it.
std::vector<std::string> log_lines;

std::unique_ptr<Display> make_display(const HarnessOptions& options) {
    const bool mobile = options.os == os_kind_android || options.os == os_kind_ios;
    const Vec size = options.display_size != Vec{} ? options.display_size : mobile ? Vec{540, 960} : Vec{1920, 1080};
    if (options.window) return open_window(find_data_dir(), "Catchfire");
    if (options.render) return open_offscreen(find_data_dir(), size);
    return std::make_unique<HeadlessDisplay>(size);
}

}  // namespace

Harness::Harness(const HarnessOptions& chosen)
    : options(chosen), display(make_display(chosen)), frame_lengths(chosen.seed) {
    // The folder belongs to the harness and is declared before the game, so it outlives it.
    if (options.save_dir.empty()) options.save_dir = temporary_saves.emplace().path();
    log_lines.clear();
    log_sink = [](std::string_view line) { log_lines.emplace_back(line); };

    const OsFacts os{options.os, options.language, options.region, options.online};
    const Host surroundings{display.get(), options.mixer ? options.mixer : &silence, os, options.save_dir};
    game.emplace(Launch{surroundings, options.seed, options.debug, options.services});
}

Harness::~Harness() {
    // The game goes first, while the display, the mixer and the log it was given still exist.
    // `outer_sink` was stored before the constructor's body put its own sink in place.
    game.reset();
    host = {};
    log_sink = outer_sink;
}

void Harness::run(int frames) {
    for (int i = 0; i < frames; ++i, ++frame_count) {
        // A jitter of 0.1 gives lengths from 0.9 to 1.1 of the usual. A number is drawn even
        // without jitter.
        game->frame(options.frame_length * (1 + options.jitter * frame_lengths.real(-1, 1)));
    }
}

void Harness::boot() {
    constexpr int patience = 100'000;
    // The condition is tested before the first frame, so a second boot costs no frames.
    if (!run_until([] { return current_room() != rm_init; }, patience))
        throw std::runtime_error("start-up never ended");
}

void Harness::enter_room(RoomId room) {
    boot();
    room_goto(room);
    run();
}

void Harness::enter_battle(int level, int character) {
    boot();
    progress.level_id = level;
    progress.chara_id = character;
    progress.boss_progress[boss_data.at(level).uniq_id] = true;
    progress.character_progress.at(character) = true;
    enter_room(rm_main);
}

void Harness::press(Key key) {
    hold(key);
    run();
    release(key);
}

void Harness::touch(Vec at, int finger) {
    const Placement picture = place_in_window(display->window_size());
    Touch& device = devices.touches.at(finger);
    // Turns a place in the room into one in the window: if the picture is twice as wide as the
    // view, 30 pixels from the view's corner become 60 from the picture's. The one scale serves
    // both axes.
    device.position = picture.corner + (at - screen.view_corner) * (picture.size.x / screen.view_size.x);
    device.contact.set(true);
}

void Harness::tap(Vec at, int finger) {
    touch(at, finger);
    run();
    lift(finger);
}

Image Harness::capture() {
    // Throws `std::bad_cast` if the display is not a GL one.
    return dynamic_cast<GlDisplay&>(*display).capture();
}

const std::vector<std::string>& Harness::log() const {
    return log_lines;
}

bool Harness::logged(std::string_view part) const {
    return std::ranges::any_of(log_lines,
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}
