#pragma once

#include <cstdlib>

// How many rounds a test of endurance plays: a few, unless CATCHFIRE_LONG_TESTS is set in the environment.
inline int rounds_to_play(int short_form, int long_form) {
    return std::getenv("CATCHFIRE_LONG_TESTS") ? long_form : short_form;
}
