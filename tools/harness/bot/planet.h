#pragma once

#include <optional>

#include "tools/harness/bot/field.h"

// The planet can't be walked: it swings by itself, 62 px either side of the middle and back in 240 frames. Its keys
// only turn its moon and the shields around it, which swallow its own missiles: a key held sets their angle, and let
// go they turn on by a degree a frame.

// Where it will be that many frames from now.
double planet_x_after(const Field& field, double frames);
// Where a missile fired that many frames from now will be when it has flown for `flown` frames. It hangs where it was
// made, 16 px above the planet, then climbs ever faster.
Vec missile_after(const Field& field, double delay, double flown);

// A shot, and how the shields stand while it leaves.
struct Sally {
    double delay = 0;   // frames from the next one
    double turn = 0;    // the shields' angle in the frame of the shot
    bool held = false;  // there, by a key; else they turn on
    double value = 0;
};

// Whether the missile gets out past the moon and the shields.
bool gets_out(const Field& field, const Sally& sally);
// The best shot that the shields can be turned in time to let out.
std::optional<Sally> best_sally(const Field& field);
// A shot in the next frame, with the shields as the key leaves them.
Sally sally_now(int key);
// The key that turns the shields the way the sally wants them.
int key_towards(const Sally& sally);
// The key that lets a missile fired now out, keeping the moon ahead of the planet where it can.
int way_out(const Field& field);

// Whether one of the planet's missiles is still among its shields.
bool missile_leaving();
