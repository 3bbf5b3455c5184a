#pragma once

#include "core/clock.h"

// Lowers a timer and says whether it has run out. Unlike a `Countdown`, one that is reset to N acts every N frames.
inline bool run_down(double& timer) {
    timer -= time_delta();
    return at_most(timer, 0);
}
