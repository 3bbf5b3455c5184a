#include "core/backdrop.h"

#include "core/rooms.h"
#include "engine/draw.h"

void Backdrop::draw() {
    constexpr Vec margin{16, 16};  // a shake brings this much from beyond the field into sight
    draw_sprite_tiled(sprite, frame, position(), Vec{} - margin, Vec{level_width, level_height} + margin,
                      {.xscale = xscale, .yscale = yscale, .color = blend, .alpha = alpha});
}
