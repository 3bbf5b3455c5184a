#pragma once

#include "engine/numbers.h"
#include "engine/sprite.h"

// An upright box by its edges. Boxes that only touch don't overlap.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr bool overlaps(const Bounds& other) const {
        return top < other.bottom && other.top < bottom && left < other.right && other.left < right;
    }
    constexpr Bounds moved(Vec by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
};

// The columns and rows of a coarse grid that a box reaches into. Boxes that overlap have footprints that do.
class Footprint {
public:
    Footprint() = default;
    explicit Footprint(const Bounds& box) : columns(span(box.left, box.right)), rows(span(box.top, box.bottom)) {}

    bool overlaps(Footprint other) const { return std::min(columns & other.columns, rows & other.rows) != 0; }

private:
    // Cells are 8 pixels wide, and the outermost reach on for ever.
    static int cell(double place) { return static_cast<int>(std::clamp(place / 8, 0.0, 31.0)); }
    static std::uint32_t span(double low, double high) { return (~0U << cell(low)) & (~0U >> (31 - cell(high))); }

    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
};

// A mask placed in the room: the image of a square or a circle under two half-axes.
struct Shape {
    MaskShape kind = MaskShape::none;
    Vec centre;
    Vec half_x;
    Vec half_y;

    Shape() = default;
    Shape(const Mask& mask, Vec origin, double xscale, double yscale, double angle);

    // Empty, and overlapping nothing, for a shape of kind `none`.
    Bounds bounds() const;
    bool contains(Vec point) const;
    bool overlaps(const Shape& other) const;
};

bool segment_touches(Vec from, Vec to, const Bounds& box);
