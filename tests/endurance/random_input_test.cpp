// Random keys, buttons and touches through all menus and rooms, on every kind of platform.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <map>
#include <set>

#include "combat/arena.h"
#include "core/battle_state.h"
#include "core/pause_menu.h"
#include "core/platform.h"
#include "flow/battle/battle_flow.h"
#include "tests/support/long_form.h"
#include "tools/harness/harness.h"
#include "tools/harness/inspector.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the sanitizer's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

std::size_t heap_bytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Mashes every device, while the services and the frame rate change under it. It comes in moods, since one that may
// always pause never sees the end of a fight.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : dice(seed) {}

    void act(Harness& game) {
        if (dice.one_in(600)) change_mood(game);
        // The game trusts an ad that is on screen to report its end.
        game.conditions().silent = unanswered && game.stand_ins().backstage.card().empty();
        const bool may_pause = restless || pause_menu_open();
        for (std::size_t key = 0; key < devices.keys.size(); ++key) {
            mash(devices.keys[key], may_pause || static_cast<Key>(key) != Key::escape);
        }
        for (Gamepad& pad : devices.pads) work(pad, may_pause);
        for (int finger = 0; finger < std::ssize(devices.touches); ++finger) poke(game, finger, may_pause);
        // It would hardly ever win by itself.
        if (battle.game_start && dice.one_in(1500)) battle.boss_hp = std::min(battle.boss_hp, 1.0);
    }

private:
    void change_mood(Harness& game) {
        restless = dice.one_in(4);
        unanswered = dice.one_in(10);
        idleness = dice.pick({10, 40, 150});
        game.options.frame_length = 1.0 / dice.pick({15, 30, 60, 60, 144});
        game.options.jitter = dice.pick({0.0, 0.5});

        ServiceConditions& services = game.conditions();
        services.failing = dice.one_in(10);
        services.video_skipped = dice.one_in(3);
        services.answer_frames = dice.pick({1, 10, 200});
        services.card_frames = dice.pick({1, 50});
        host.os.online = !dice.one_in(10);
        for (Gamepad& pad : devices.pads) pad = {.connected = dice.one_in(4)};
    }

    void mash(Button& button, bool allowed) {
        if (dice.one_in(idleness)) button.set(allowed);
        if (dice.one_in(6)) button.set(false);
    }

    void work(Gamepad& pad, bool may_pause) {
        if (!pad.connected) return;
        for (Button& button : pad.buttons) mash(button, may_pause || &button != &pad[PadButton::start]);
        if (dice.one_in(idleness)) pad.stick = {dice.real(-1, 1), dice.real(-1, 1)};
    }

    void poke(Harness& game, int finger, bool may_pause) {
        if (dice.one_in(idleness)) {
            // The window may be larger than the picture.
            const Vec anywhere{dice.real(-20, level_width + 20), dice.real(-20, level_height + 20)};
            const Vec button = dice.pick({arena::dpad_left, arena::dpad_right, arena::shot_button});
            game.touch(may_pause && dice.one_in(4) ? anywhere : button + Vec{dice.real(-12, 12), 0}, finger);
        }
        if (dice.one_in(6)) game.lift(finger);
    }

    Random dice;
    bool restless = true;
    bool unanswered = false;
    int idleness = 40;  // frames between two presses of one button
};

// Where the monkey has been, and what the heap held.
struct Diary {
    void note() {
        if (current_room() != room) {
            room = current_room();
            ++visits[room];
            if (room == rm_levelselect) heap_at_rest.push_back(heap_bytes());
        }
        if (const game_levelclear_mgr* round = first<game_levelclear_mgr>()) {
            round_states.insert(round->state);
            levels.insert(progress.level_id);
        }
    }

    int room = rm_init;
    std::map<int, int> visits;
    std::set<int> round_states;
    std::set<int> levels;
    std::vector<std::size_t> heap_at_rest;  // on each arrival at the level select
};

void unlock_everything() {
    progress.boss_progress.fill(true);
    progress.character_progress.fill(true);
    progress.palette_progress.fill(true);
    progress.crtmode_unlocked = true;
}

class EveryPlatform : public testing::TestWithParam<OsKind> {};

TEST_P(EveryPlatform, RandomInputBreaksNothingAndMemoryStaysFlat) {
    const int frames = rounds_to_play(30'000, 1'000'000);
    const TempFolder saves;
    Monkey monkey(GetParam());
    Diary diary;
    diary.heap_at_rest.reserve(frames / 30);

    // "Exit Game" ends a run, or else a third of the frames does, and the next starts from its save.
    int frame = 0;
    std::uint64_t runs = 0;
    while (frame < frames) {
        Harness game({.os = GetParam(), .seed = ++runs, .save_dir = saves.path()});
        log_sink = [](std::string_view) {};  // the harness would keep every line
        Inspector inspector;
        for (const int end = std::min(frames, frame + frames / 3); frame < end && !quit_requested(); ++frame) {
            if (frame >= frames / 4) unlock_everything();
            monkey.act(game);
            game.run();
            ASSERT_NO_THROW(inspector.inspect()) << "frame " << frame << ", level " << progress.level_id;
            diary.note();
        }
    }

    for (const RoomId room : {rm_title, rm_levelselect, rm_main}) ASSERT_GT(diary.visits[room], 0) << room;
    // Buffers keep the size that the busiest fight gave them, so the first half is left to warm up.
    const auto& heap = diary.heap_at_rest;
    const std::size_t warm = heap[heap.size() / 2];
    constexpr std::size_t slack = 512 * 1024;
    EXPECT_LE(heap.back(), warm + slack);
    fmt::print("{} runs, {} battles in {} levels, round states {}; heap at rest {}, {} and {} KB\n", runs,
               diary.visits[rm_main], diary.levels.size(), fmt::join(diary.round_states, " "), heap.front() / 1024,
               warm / 1024, heap.back() / 1024);
}

INSTANTIATE_TEST_SUITE_P(Endurance, EveryPlatform,
                         testing::Values(os_kind_linux, os_kind_windows, os_kind_android, os_kind_ios));

}  // namespace
