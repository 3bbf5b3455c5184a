/*
 * Turns direction presses into cursor moves, and marks with arrows the sides where such a move is
 * still possible.
 */
#include "flow/levelselect/browsing.h"

#include "art/flow/panels.h"
#include "core/input_flags.h"
#include "core/palette_list.h"
#include "engine/draw.h"

int sideways_move(int cursor, int first, int last) {
    // With both directions pressed, right wins unless the cursor is already at `last`.
    if (input.is_dpad_right_pressed && cursor < last) return 1;
    return input.is_dpad_left_pressed && cursor > first ? -1 : 0;
}

void draw_browse_arrows(Vec centre, double reach, int cursor, int first, int last) {
    if (cursor > first) draw_sprite(s_gui_arrow, 0, centre - Vec{reach, 0}, {.xscale = -1, .color = key_color_prim});
    if (cursor < last) draw_sprite(s_gui_arrow, 0, centre + Vec{reach, 0}, {.color = key_color_prim});
}
