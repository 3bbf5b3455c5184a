#pragma once

#include <string_view>

#include "engine/color.h"

namespace art {

// How a player sees: normal vision, or one of the two common red-green deficiencies at full strength.
enum class Vision { normal, deuteranopia, protanopia };

inline constexpr Vision visions[] = {Vision::normal, Vision::deuteranopia, Vision::protanopia};

std::string_view name_of(Vision vision);

// CIE L*a*b* under D65; L runs from 0 (black) to 100 (white).
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// Linear-light RGB, each from 0 to 1: the space in which colours mix and the deficiencies are simulated.
struct Linear {
    double r = 0;
    double g = 0;
    double b = 0;
};

Linear linear_of(Color color);
Color color_of(Linear linear);
Lab lab_of(Linear linear);

// The colour as a player with that vision would see it.
Linear seen(Linear linear, Vision vision);
Color seen(Color color, Vision vision);

// CIEDE2000: about 1 is the smallest difference one can see side by side on large patches.
double ciede2000(Lab one, Lab other);

}  // namespace art
