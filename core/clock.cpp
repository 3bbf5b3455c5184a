#include "core/clock.h"

#include "engine/world.h"

void Clock::advance(double seconds) {
    time_delta_true = seconds * frames_per_second;
    time_delta = round_even(time_delta_true * time_mod * time_mod2 * 10) / 10;

    if (!above(time_mod2_count, 0)) return;
    // From 120 frames a second up, the hit-stop alone can round the step to nothing, and would then never end.
    const double slowed = time_delta_true * time_mod2;
    time_mod2_count -= round_even(slowed * 10) == 0 ? slowed * time_mod : time_delta;
    if (at_most(time_mod2_count, 0)) {
        time_mod2_count = 0;
        time_mod2 = 1;
    }
}
