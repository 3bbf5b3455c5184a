#pragma once

#include "tools/harness/bot/field.h"

// The damage that a shot is likely to deal, if it is fired from `x` that many frames from now. 0: a miss.
double shot_value(const Field& field, double x, double delay);

struct Aim {
    double x = 0;
    double value = 0;  // less, the longer the wait
};

// The best shot that the player can walk to and wait for.
Aim best_aim(const Field& field);
