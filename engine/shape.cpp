/*
 * Places masks in the room and tests them against points, segments and each other. A shape is a
 * centre with two half-axes, so scaling, mirroring and turning are settled once, in the
 * constructor. Overlap tests first turn away shapes without area, since the helpers divide by it,
 * and then choose between a box test and an ellipse test. The ellipse test maps the other shape's
 * outline into the space where the ellipse is the unit circle.
 */
#include "engine/shape.h"

#include <array>
#include <limits>

namespace {

double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}

bool has_area(const Shape& shape) {
    return shape.kind != MaskShape::none && cross(shape.half_x, shape.half_y) != 0;
}

// In a shape's own space a box is the square from -1 to 1 and an ellipse the unit circle.
Vec to_own_space(const Shape& shape, Vec point) {
    // Solves offset = x * half_x + y * half_y by Cramer's rule, so the shape must have area.
    const Vec offset = point - shape.centre;
    const double area = cross(shape.half_x, shape.half_y);
    return {cross(offset, shape.half_y) / area, cross(shape.half_x, offset) / area};
}

bool boxes_overlap(const Shape& a, const Shape& b) {
    // Two boxes are apart if a line along one of their edges separates them. Upright boxes with
    // half-axes of length 1 and centres 2 apart have a reach of 2 and an offset of 2, so they
    // touch without overlapping.
    const std::array edges{a.half_x, a.half_y, b.half_x, b.half_y};
    return std::ranges::all_of(edges, [&](Vec edge) {
        double reach = 0;
        for (Vec half : edges) reach += std::abs(cross(edge, half));
        return std::abs(cross(edge, b.centre - a.centre)) < reach;
    });
}

bool segment_enters_unit_circle(Vec from, Vec to) {
    const Vec run = to - from;
    // The clamp keeps the nearest point between the ends. The ends must differ, or this divides
    // zero by zero; corners of a shape with area do.
    const Vec nearest = from + run * std::clamp(-dot(from, run) / dot(run, run), 0.0, 1.0);
    return dot(nearest, nearest) < 1;
}

// An ellipse is taken as a polygon, which lies within 1 % of it.
constexpr int ellipse_corners = 24;
const auto unit_circle = [] {
    std::array<Vec, ellipse_corners> corners;
    for (int i = 0; i < ellipse_corners; ++i) corners[i] = along(i * 360.0 / ellipse_corners);
    return corners;
}();

Vec corner(const Shape& shape, int index) {
    constexpr std::array<Vec, 4> square{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // The index wraps, so asking for one corner past the last gives the first again and closes the
    // outline.
    const Vec unit = shape.kind == MaskShape::box ? square[index % 4] : unit_circle[index % ellipse_corners];
    return shape.centre + shape.half_x * unit.x + shape.half_y * unit.y;
}

bool is_circle(const Shape& shape) {
    return shape.kind == MaskShape::ellipse &&
           about_equal(dot(shape.half_x, shape.half_x), dot(shape.half_y, shape.half_y));
}

bool ellipse_overlaps(const Shape& ellipse, const Shape& other) {
    if (is_circle(ellipse) && is_circle(other)) {
        return distance(ellipse.centre, other.centre) < distance({}, ellipse.half_x) + distance({}, other.half_x);
    }
    // An ellipse wholly inside the other shape is crossed by none of its edges, so only this test
    // finds it.
    if (other.contains(ellipse.centre) || ellipse.contains(other.centre)) return true;

    const int corners = other.kind == MaskShape::box ? 4 : ellipse_corners;
    Vec from = to_own_space(ellipse, corner(other, 0));
    for (int i = 1; i <= corners; ++i) {
        const Vec to = to_own_space(ellipse, corner(other, i));
        if (segment_enters_unit_circle(from, to)) return true;
        from = to;
    }
    return false;
}

}  // namespace

Shape::Shape(const Mask& mask, Vec origin, double xscale, double yscale, double angle) : kind(mask.shape) {
    const Vec right = along(angle);
    const Vec x_axis = right * xscale;
    const Vec y_axis = Vec{-right.y, right.x} * yscale;
    centre = origin + x_axis * ((mask.left + mask.right) / 2) + y_axis * ((mask.top + mask.bottom) / 2);
    half_x = x_axis * ((mask.right - mask.left) / 2);
    half_y = y_axis * ((mask.bottom - mask.top) / 2);
}

Bounds Shape::bounds() const {
    constexpr double far = std::numeric_limits<double>::infinity();
    // Inside out, these bounds fail the comparisons in Bounds::overlaps, and their footprint, from
    // cell 31 to cell 0, has no bits set.
    if (kind == MaskShape::none) return {far, far, -far, -far};

    const auto extent = [&](double a, double b) {
        // A square with half-axes of length 1, turned by 45 degrees, reaches 0.71 + 0.71 = 1.41
        // each way; the circle in it still reaches 1.
        return kind == MaskShape::box ? std::abs(a) + std::abs(b) : std::sqrt(a * a + b * b);
    };
    const Vec reach{extent(half_x.x, half_y.x), extent(half_x.y, half_y.y)};
    return {centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y};
}

bool Shape::contains(Vec point) const {
    if (!has_area(*this)) return false;
    const Vec own = to_own_space(*this, point);
    return kind == MaskShape::box ? std::max(std::abs(own.x), std::abs(own.y)) <= 1 : dot(own, own) <= 1;
}

bool Shape::overlaps(const Shape& other) const {
    if (!has_area(*this) || !has_area(other)) return false;
    if (kind == MaskShape::ellipse) return ellipse_overlaps(*this, other);
    if (other.kind == MaskShape::ellipse) return ellipse_overlaps(other, *this);
    return boxes_overlap(*this, other);
}

bool segment_touches(Vec from, Vec to, const Bounds& box) {
    if (box.left > box.right) return false;

    // Clips the segment's span, 0 to 1, to each pair of edges in turn.
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double start, double run, double low, double high) {
        // A segment that doesn't move along this axis would divide by zero; it is either between
        // the edges all the way or never.
        if (run == 0) return start >= low && start <= high;
        // Going from 0 to 10 past edges at 4 and 6 gives 0.4 to 0.6. The second axis narrows what
        // the first has left, and an empty span means a miss.
        const auto [first, last] = std::minmax({(low - start) / run, (high - start) / run});
        enter = std::max(enter, first);
        leave = std::min(leave, last);
        return enter <= leave;
    };
    return clip(from.x, to.x - from.x, box.left, box.right) && clip(from.y, to.y - from.y, box.top, box.bottom);
}
