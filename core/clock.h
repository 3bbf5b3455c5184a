#pragma once

#include "engine/numbers.h"

// Times are in frames of a 60-step second.
struct Clock {
    double time_delta = 1;       // this frame's scaled step, in tenths
    double time_delta_true = 1;  // unscaled
    double time_mod = 1;         // slow motion: 0 while paused
    double time_mod2 = 1;        // the hit-stop's factor
    double time_mod2_count = 0;  // and what is left of it, in scaled frames

    // Starts a frame that took `seconds` of real time.
    void advance(double seconds);
};

inline Clock game_clock;

inline double time_delta() {
    return game_clock.time_delta;
}
inline double time_delta_true() {
    return game_clock.time_delta_true;
}

// The step with slow motion undone but the hit-stop kept; 0 while paused.
inline double display_delta() {
    return game_clock.time_mod > 0 ? game_clock.time_delta / game_clock.time_mod : 0;
}

// Slows time by `factor` for `length` scaled frames, replacing a running hit-stop.
inline void hit_stop(double factor, double length) {
    game_clock.time_mod2 = factor;
    game_clock.time_mod2_count = length;
}

// Lowers a timer by this frame's step while it is above 0.
inline void count_down(double& timer) {
    if (above(timer, 0)) timer -= time_delta();
}

// The countdown that acts when it has run out and only counts on the other frames, so that a period of N acts every
// N + 1 frames.
struct Countdown {
    double left = 0;

    // For a period that is decided on acting: set `left` when this returns true.
    bool due() {
        if (at_most(left, 0)) return true;
        left -= time_delta();
        return false;
    }
    bool every(double period) {
        if (!due()) return false;
        left = period;
        return true;
    }
};
