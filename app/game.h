#pragma once

#include <cstdint>
#include <optional>

#include "core/debug.h"
#include "engine/host.h"
#include "services/stand_ins.h"

// All that a run depends on, besides its input and the length of its frames.
struct Launch {
    Host host;  // its display and mixer must outlive the game
    std::uint64_t seed = 0;
    DebugSwitches debug;
    ServiceConditions services;
};

// One run of the game. Its state is global, so only one may exist at a time; the next starts afresh.
class Game {
public:
    explicit Game(const Launch& launch);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Plays a frame that lasted `seconds` and advances the mixer. Presenting the draw list is left to the caller.
    void frame(double seconds);

    StandIns& stand_ins() { return *local_services; }

private:
    std::optional<StandIns> local_services;
};
