/*
 * Offers ten families of curves with one signature, so that callers can swap them or pass one
 * around as an `Easing`; "in" starts gently, "out" is the same curve reversed, and "inout" does
 * each for half the time.
 */
#pragma once

// Each curve runs from `start` at time 0 to `start + change` at `duration`. None clamps the time, and a curve of no
// duration is at its end.

double ease_in_sine(double time, double start, double change, double duration);
double ease_out_sine(double time, double start, double change, double duration);
double ease_inout_sine(double time, double start, double change, double duration);

// Halfway through, the "in" form has made an eighth of the change and the "out" form seven
// eighths.
double ease_in_cubic(double time, double start, double change, double duration);
double ease_out_cubic(double time, double start, double change, double duration);
double ease_inout_cubic(double time, double start, double change, double duration);

// Steeper than cubic: the "in" form has made 1/32 of the change halfway through.
double ease_in_quint(double time, double start, double change, double duration);
double ease_out_quint(double time, double start, double change, double duration);
double ease_inout_quint(double time, double start, double change, double duration);

// After `duration`, `ease_in_circ` turns back.
double ease_in_circ(double time, double start, double change, double duration);
double ease_out_circ(double time, double start, double change, double duration);
double ease_inout_circ(double time, double start, double change, double duration);

// These leave the range by about a tenth of the change: "in" before it sets off, "out" beyond its
// end, "inout" at both.
double ease_in_back(double time, double start, double change, double duration);
double ease_out_back(double time, double start, double change, double duration);
double ease_inout_back(double time, double start, double change, double duration);

// These swing to both sides of the start, the end or both, so the value must be free to leave the
// range.
double ease_in_elastic(double time, double start, double change, double duration);
double ease_out_elastic(double time, double start, double change, double duration);
double ease_inout_elastic(double time, double start, double change, double duration);

// Within the duration these stay between start and end.
double ease_in_bounce(double time, double start, double change, double duration);
double ease_out_bounce(double time, double start, double change, double duration);
double ease_inout_bounce(double time, double start, double change, double duration);

using Easing = double (*)(double time, double start, double change, double duration);
