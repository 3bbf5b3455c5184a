/*
 * Builds the easing functions from a few curves that map a fraction of the time to a fraction of
 * the change. Each curve is written once, in its "in" form; `out` turns it round and `inout` joins
 * a half-size copy of each. `follow` then stretches the result to the caller's start, change and
 * duration, so the public functions merely pick a curve.
 */
#include "core/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

// Takes the fraction of the time to the fraction of the change.
using Curve = double (*)(double u);

// Makes `back` dip to about -0.1, a tenth of the change, before it rises.
constexpr double overshoot = 1.70158;

double sine(double u) {
    return 1 - std::cos(u * pi / 2);
}

double cubic(double u) {
    return u * u * u;
}

double quint(double u) {
    return u * u * u * u * u;
}

// Turns back past its end, which bosses rely on.
double circ(double u) {
    return 1 - std::sqrt(std::abs(1 - u * u));
}

// The same as `circ` from 0 to 1, but stays at 1 beyond that.
double held_circ(double u) {
    return 1 - std::sqrt(std::max(1 - u * u, 0.0));
}

double pull_back(double u, double s) {
    return u * u * ((s + 1) * u - s);
}

double back(double u) {
    return pull_back(u, overshoot);
}

// Dips to about -0.2, which `inout` halves, so the whole curve still pulls back by a tenth.
double far_back(double u) {
    return pull_back(u, overshoot * 1.525);
}

// A sine wave whose height doubles with every tenth of the time, so past 1 it keeps growing.
double spring(double u, double period) {
    // At 0 the wave has not quite died out, as its factor is still 2 to the power -10, so the ends
    // are given exactly.
    if (u == 0 || u == 1) return u;
    return -std::exp2(10 * (u - 1)) * std::sin((u - 1 - period / 4) * 2 * pi / period);
}

double elastic(double u) {
    return spring(u, 0.3);
}

double slow_elastic(double u) {
    return spring(u, 0.45);
}

// Parabolas measured from the end of the time. As 7.5625 is 2.75 squared, each arc comes to 1
// where it meets the next, and the result touches 0 there.
double bounce(double u) {
    const double left = 1 - u;
    const auto arc = [&](double top, double height) {
        return 1 - (7.5625 * (left - top / 2.75) * (left - top / 2.75) + height);
    };
    if (left < 1 / 2.75) return arc(0, 0);
    if (left < 2 / 2.75) return arc(1.5, 0.75);
    if (left < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

// With the curve as a template argument, `out<sine>` is itself a plain function that fits `Curve`.
template <Curve in>
double out(double u) {
    return 1 - in(1 - u);
}

template <Curve in>
double inout(double u) {
    return u < 0.5 ? in(2 * u) / 2 : 1 - in(2 - 2 * u) / 2;
}

double follow(Curve curve, double time, double start, double change, double duration) {
    // The test for 0 avoids a division by zero and puts the value at its end.
    return start + change * (duration == 0 ? 1 : curve(time / duration));
}

}  // namespace

double ease_in_sine(double time, double start, double change, double duration) {
    return follow(sine, time, start, change, duration);
}

double ease_out_sine(double time, double start, double change, double duration) {
    return follow(out<sine>, time, start, change, duration);
}

double ease_inout_sine(double time, double start, double change, double duration) {
    return follow(inout<sine>, time, start, change, duration);
}

double ease_in_cubic(double time, double start, double change, double duration) {
    return follow(cubic, time, start, change, duration);
}

double ease_out_cubic(double time, double start, double change, double duration) {
    return follow(out<cubic>, time, start, change, duration);
}

double ease_inout_cubic(double time, double start, double change, double duration) {
    return follow(inout<cubic>, time, start, change, duration);
}

double ease_in_quint(double time, double start, double change, double duration) {
    return follow(quint, time, start, change, duration);
}

double ease_out_quint(double time, double start, double change, double duration) {
    return follow(out<quint>, time, start, change, duration);
}

double ease_inout_quint(double time, double start, double change, double duration) {
    return follow(inout<quint>, time, start, change, duration);
}

// The one function built on `circ`, so after `duration` it heads back towards the start.
double ease_in_circ(double time, double start, double change, double duration) {
    return follow(circ, time, start, change, duration);
}

double ease_out_circ(double time, double start, double change, double duration) {
    return follow(out<held_circ>, time, start, change, duration);
}

double ease_inout_circ(double time, double start, double change, double duration) {
    return follow(inout<held_circ>, time, start, change, duration);
}

double ease_in_back(double time, double start, double change, double duration) {
    return follow(back, time, start, change, duration);
}

double ease_out_back(double time, double start, double change, double duration) {
    return follow(out<back>, time, start, change, duration);
}

double ease_inout_back(double time, double start, double change, double duration) {
    return follow(inout<far_back>, time, start, change, duration);
}

double ease_in_elastic(double time, double start, double change, double duration) {
    return follow(elastic, time, start, change, duration);
}

double ease_out_elastic(double time, double start, double change, double duration) {
    return follow(out<elastic>, time, start, change, duration);
}

// Each half takes half the time, so the longer period keeps the swings from becoming too quick.
double ease_inout_elastic(double time, double start, double change, double duration) {
    return follow(inout<slow_elastic>, time, start, change, duration);
}

double ease_in_bounce(double time, double start, double change, double duration) {
    return follow(bounce, time, start, change, duration);
}

double ease_out_bounce(double time, double start, double change, double duration) {
    return follow(out<bounce>, time, start, change, duration);
}

double ease_inout_bounce(double time, double start, double change, double duration) {
    return follow(inout<bounce>, time, start, change, duration);
}
