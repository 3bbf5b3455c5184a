#include "core/clock.h"

#include "engine/world.h"

void Clock::advance(double seconds) {
    time_delta_true = seconds * frames_per_second;
    time_delta = round_even(time_delta_true * time_mod * time_mod2 * 10) / 10;

    if (!above(time_mod2_count, 0)) return;
    time_mod2_count -= time_delta;
    if (at_most(time_mod2_count, 0)) {
        time_mod2_count = 0;
        time_mod2 = 1;
    }
}
