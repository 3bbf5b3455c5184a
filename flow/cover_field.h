#pragma once

#include "core/palette_list.h"
#include "core/rooms.h"
#include "engine/draw.h"

// Hides the play field, and as much around it as a shake can bring into sight.
inline void cover_field() {
    constexpr Vec margin{20, 20};
    draw_rectangle(Vec{} - margin, Vec{level_width, level_height} + margin, key_color_base);
}
