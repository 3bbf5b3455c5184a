#pragma once

#include <algorithm>

// A gain that moves to its target in a straight line.
class GainRamp {
public:
    double value() const { return value_; }

    // A ramp too short to hear takes effect at once.
    void set(double target, double ramp_ms) {
        target_ = std::max(target, 0.0);
        seconds_left_ = ramp_ms / 1000;
        if (ramp_ms < 1) value_ = target_;
    }

    void advance(double seconds) {
        value_ = seconds < seconds_left_ ? value_ + (target_ - value_) * seconds / seconds_left_ : target_;
        seconds_left_ = std::max(seconds_left_ - seconds, 0.0);
    }

private:
    double value_ = 1;
    double target_ = 1;
    double seconds_left_ = 0;
};
