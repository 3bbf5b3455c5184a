#pragma once

#include "tools/harness/bot/field.h"

// The planet can't be walked: it swings by itself, 62 px either side of the middle and back in 240 frames.

// Where it will be that many frames from now.
double planet_x_after(const Field& field, double frames);
// Where a missile fired that many frames from now will be when it has flown for `flown` frames. It hangs where it was
// made, 16 px above the planet, then climbs ever faster.
Vec missile_after(const Field& field, double delay, double flown);
