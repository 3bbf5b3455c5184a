#pragma once

#include "engine/numbers.h"

struct Reach {
    double length = 0;
    bool blocked = false;
};

// How far a beam gets that may be `length_max` long. It is tried against the walls' and the summons' bounding boxes at
// 40 px, 42 px and so on below `length_max`, and ends one such step past the first length that touches.
Reach beam_reach(Vec origin, double angle, double length_max);

// The first even length at which a line touches a wall, or 300.
double guide_line_length(Vec origin, double angle);
