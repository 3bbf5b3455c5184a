#pragma once

#include <cstdint>
#include <memory>

// The buttons that are down during one frame. A press takes a frame with the button up first.
struct Buttons {
    int move = 0;  // -1: left, 1: right
    bool fire = false;
};

// Plays a fight. It may look at the game, but changes nothing in it.
class Pilot {
public:
    virtual ~Pilot() = default;

    // Once before each frame of the fight.
    virtual Buttons decide() = 0;
};

enum class PilotKind { idle, random, bot };

std::unique_ptr<Pilot> make_pilot(PilotKind kind, std::uint64_t seed);
