#include "engine/numbers.h"

#include <numbers>

namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

// Right angles must come out exact: a bullet fired straight down may not drift across a pixel's edge.
double snap_to_zero(double value) {
    return std::abs(value) < 1e-12 ? 0 : value;
}

}  // namespace

double cos_deg(double angle) {
    return snap_to_zero(std::cos(angle * radians_per_degree));
}

double sin_deg(double angle) {
    return snap_to_zero(std::sin(angle * radians_per_degree));
}

Vec along(double angle, double length) {
    // Spinning bullets ask for quarter turns all the time.
    if (angle == 0) return {length, 0};
    if (angle == 90) return {0, -length};
    if (angle == 180) return {-length, 0};
    if (angle == 270) return {0, length};
    return {cos_deg(angle) * length, -sin_deg(angle) * length};
}

double direction_to(Vec from, Vec to) {
    return wrap(std::atan2(from.y - to.y, to.x - from.x) / radians_per_degree, 360);
}

double distance(Vec from, Vec to) {
    const Vec gap = to - from;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}
