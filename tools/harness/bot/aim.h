#pragma once

#include <algorithm>

#include "tools/harness/bot/field.h"

// A character's shot, taken as one that hangs for a while and then flies evenly.
struct Flight {
    double speed = 3;
    double wait = 0;
    double range = 200;
    double damage = 1;
    double radius = 7;

    // Pixels risen that many frames after it was fired.
    double risen(double frames) const { return speed * std::max(0.0, frames - wait); }
};

// The chosen character's, at its size of the moment.
Flight own_flight();
// Where a shot fired now starts.
double muzzle_y();

// The damage that a shot is likely to deal, if it is fired from `x` that many frames from now. 0: a miss.
double shot_value(const Field& field, double x, double delay);

struct Aim {
    double x = 0;
    double value = 0;  // less, the longer the wait
};

// The best shot that the player can walk to and wait for.
Aim best_aim(const Field& field);
