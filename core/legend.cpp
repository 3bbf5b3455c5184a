/*
 * Lays out a row of key pictures and captions along the bottom of the game area, choosing the
 * words by room and pause state and the pictures by whether a pad is in use. The right-hand group
 * is built from the edge inwards, each caption's width deciding where its picture goes.
 */
#include "core/legend.h"

#include "art/core.h"
#include "core/fonts.h"
#include "core/input_flags.h"
#include "core/palette_list.h"
#include "core/palette_shader.h"
#include "core/pause_menu.h"
#include "core/platform.h"
#include "core/settings.h"
#include "core/text_queue.h"
#include "core/window.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace {

double row_y() {
    return geometry.game_topleft().y + geometry.game_height - 10;
}

// Returns the room that the caption takes.
double caption(std::string_view key, double x, HAlign halign) {
    const std::string_view text = text_game(key, settings.lang);
    draw_nopixel_text({x, row_y()}, text, {.scale = 0.4, .color = key_color_prim, .halign = halign});
    return 0.12 * text_width(font_nopixel(settings.lang), text);
}

// The row is measured in room units, so the position is converted and the scale multiplied by the
// screen's pixel size.
void picture(Sprite sprite, double x) {
    const double scale = 0.65 * settings.screen_pixel_size;
    draw_sprite(sprite, 0, room_to_gui({x, row_y()}), {.xscale = scale, .yscale = scale});
}

}  // namespace

void draw_control_legend() {
    if (settings.show_controls || platform.is_mobile() || settings.screen_shape_type != screen_shape_horizontal) return;

    // Must live until the last picture is drawn, as it recolours them.
    const PaletteShader recoloring;
    const bool pad = input.gp >= 0;
    const bool paused = pause_menu_open();
    const bool fighting = current_room() == rm_main && !paused;
    const double left = geometry.game_topleft().x;

    double x = left + geometry.game_width - 4;
    // With a keyboard, a caption 30 wide moves `x` left by 38: its width and a gap of 8.
    x -= caption(fighting ? "shoot" : "confirm", x, HAlign::right) + (pad ? 4 : 8);
    picture(pad ? s_pad_shoot : s_key_shoot, x);
    x -= 15;
    x -= caption(fighting ? "move" : "select", x, HAlign::right) + (pad ? 5 : 10);
    picture(pad ? s_pad_move : s_key_move, x);

    if (current_room() == rm_title) return;
    picture(pad ? s_pad_menu : s_key_menu, left + 15);
    caption(paused ? "back" : "menu", left + 28, HAlign::left);
}
