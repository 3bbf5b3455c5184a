#pragma once

#include "core/clock.h"

// A state code. It reads and writes like an int until it is locked; then it keeps its value for good.
class State {
public:
    State() = default;
    State(const State&) = default;
    State& operator=(const State& other) { return *this = other.code; }

    operator int() const { return code; }
    State& operator=(int next) {
        if (!locked) code = next;
        return *this;
    }
    void lock() { locked = true; }

private:
    int code = 0;
    bool locked = false;
};

// A state written in one step is noticed by the next update: only then does the count restart.
struct StateRecord {
    State state;
    int state_prev = 0;
    double state_count = 0;          // scaled frames in this state
    bool is_state_switched = false;  // this is the state's first step
    double imgspeed = 1;             // the owner's animation factor

    void state_init() { *this = {}; }

    // Once a step, before anything tests the state.
    void state_update() {
        state_count += time_delta();
        if (above(state_count, 1023)) state_count = 512;
        is_state_switched = state != state_prev;
        if (is_state_switched) {
            state_count = 0;
            imgspeed = 1;
        }
        state_prev = state;
    }

    bool elapsed(double frames) const { return at_least(state_count, frames); }

    // Goes to `next` once the state has lasted that long, and says whether it did.
    bool after(double frames, int next) {
        if (!elapsed(frames)) return false;
        state = next;
        return true;
    }
};
