#pragma once

#include "core/platform.h"
#include "core/rooms.h"

// The rows at the bottom of the field, which move up to make room for the touch buttons.

inline double power_gauge_top() {
    return level_height - (platform.show_virtual_button ? 42 : 25);
}
inline double hearts_row() {
    return level_height - (platform.show_virtual_button ? 52 : 38);
}
