#pragma once

#include "combat/patterns.h"
#include "core/easing.h"

// Curves that bend ring patterns. Each is driven by the frames spent in the attack.

// A value that rises from 0 to its peak in `length` frames, falls back in as many, and so on.
struct Pulse {
    double peak = 0;
    double length = 0;
    Easing rise = nullptr;
    Easing fall = nullptr;

    // The rises and falls completed.
    int halves(double time) const { return static_cast<int>((time + tolerance) / length); }

    double at(double time) const {
        const int half = halves(time);
        const double into_half = time - half * length;
        return half % 2 == 0 ? rise(into_half, 0, peak, length) : fall(into_half, peak, -peak, length);
    }
};

// An aim that turns by `change` degrees in each of a row of eased steps.
struct SteppingAim {
    double orig = 0;  // where the current step began
    double change = 0;
    double rotation = 0;
    int rotate_count = 0;

    // True when a step has just been completed.
    bool advance(double time, double length, Easing curve) {
        rotation = curve(time - length * rotate_count, orig, change, length);
        if (below(time, length * (rotate_count + 1))) return false;
        ++rotate_count;
        orig = rotation;
        return true;
    }

    // The aim of the second ring, which turns the other way.
    double mirrored() const { return -rotation - 45; }
};

constexpr RingPattern counter_spun(RingPattern ring) {
    ring.spin_speed = -ring.spin_speed;
    return ring;
}
