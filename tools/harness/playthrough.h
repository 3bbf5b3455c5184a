#pragma once

#include <functional>
#include <set>

#include "tools/harness/harness.h"
#include "tools/harness/inspector.h"
#include "tools/harness/pilot.h"

enum class Outcome { won, lost, timeout };

struct Report {
    int frames = 0;
    double fight_seconds = 0;  // by the game's own clock, over all fights
    int max_chain = 0;
    int hits_taken = 0;
    std::set<int> boss_states;
    std::size_t peak_instances = 0;
    std::vector<float> frame_us;
    std::uint64_t hash = 0;  // of the game's state in every frame
};

struct PlayOptions {
    PilotKind pilot = PilotKind::bot;
    bool top_up = false;  // refills the player's health before every frame
    int max_frames = 36'000;
};

// Lets a pilot play the game, checks every frame, and keeps the figures. Throws a `Fault` when a check fails.
class Playthrough {
public:
    Playthrough(Harness& played, const PlayOptions& chosen) : game(played), options(chosen) {}

    // From anywhere before or in a fight, until it is decided, the frames are used up or it is `enough`.
    Outcome fight(const std::function<bool()>& enough = [] { return false; });
    // By touch on a phone, otherwise by the keyboard.
    void frame(Buttons buttons = {});
    bool out_of_frames() const { return report.frames >= options.max_frames; }

    Report report;
    std::function<void()> after_frame;

private:
    void hold(Buttons buttons);

    Harness& game;
    PlayOptions options;
    Inspector inspector;
};
