#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Timers add up tenths of a frame, so comparisons forgive this much rounding error.
constexpr double tolerance = 1e-5;

constexpr bool at_least(double value, double bound) {
    return value >= bound - tolerance;
}
constexpr bool at_most(double value, double bound) {
    return value <= bound + tolerance;
}
constexpr bool above(double value, double bound) {
    return !at_most(value, bound);
}
constexpr bool below(double value, double bound) {
    return !at_least(value, bound);
}
constexpr bool about_equal(double a, double b) {
    return at_least(a, b) && at_most(a, b);
}

// To the nearest whole number; an exact half goes to the even neighbour.
inline double round_even(double value) {
    return std::nearbyint(value);
}

// The sum, held to what an int can count: counts that come from outside may already be at the end of it.
constexpr int add_capped(int a, int b) {
    using limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, limits::min(), limits::max()));
}

// -1, 0 or 1.
constexpr double sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// The remainder from 0 up to `period`, for negative values too.
inline double wrap(double value, double period) {
    return value - period * std::floor(value / period);
}

// Angles are in degrees, counter-clockwise on screen: 0 points right and 270 down.
double cos_deg(double angle);
double sin_deg(double angle);

// A point or a direction in pixels, y growing downward.
struct Vec {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Vec&) const = default;
    constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    constexpr Vec operator*(double factor) const { return {x * factor, y * factor}; }
};

// The vector of that length along that angle.
Vec along(double angle, double length = 1);
// The angle from one point to another, from 0 up to 360; 0 if they coincide.
double direction_to(Vec from, Vec to);
double distance(Vec from, Vec to);
