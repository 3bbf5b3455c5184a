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
