/*
 * Finishes each frame's picture. draw_end recolours the world through a copy, then covers what
 * lies round the field with the border and the side pattern. Texts wait until after that palette
 * pass: without CRT mode draw_gui draws them straight to the GUI, and with it draw_gui_end draws
 * them into an enlarged frame that goes through the filter. draw_gui_end also empties the text
 * queue, so it must come after draw_gui.
 */
#include "core/surface_mgr.h"

#include "art/core.h"
#include "core/boss_data.h"
#include "core/fade.h"
#include "core/fonts.h"
#include "core/legend.h"
#include "core/palette.h"
#include "core/palette_shader.h"
#include "core/settings.h"
#include "core/text_queue.h"
#include "core/window.h"
#include "engine/draw.h"
#include "engine/host.h"
#include "engine/world.h"

namespace {

constexpr Shader sh_reverse_mask{"sh_reverse_mask"};

constexpr const char* shader_failure =
    "Whoops, seems like the program has failed to compile the shaders...\n"
    "This program requires a graphics card that supports Shaders!\n"
    "(You could also, install / update your DirectX drivers and try again to see if it works.)";

Vec world_picture_size() {
    const Surface world = application_surface();
    return {static_cast<double>(world.width), static_cast<double>(world.height)};
}

Surface resized(Surface surface, Vec size) {
    return {surface.id, static_cast<int>(round_even(size.x)), static_cast<int>(round_even(size.y))};
}

// In CRT mode the wipe is drawn before the texts, and could not hide them.
bool field_uncovered() {
    const hud_pixel_fade* fade = first<hud_pixel_fade>();
    // With no fade object the answer is false too, and the CRT picture goes out without its texts.
    return fade && fade->state == pixel_fade_shown;
}

void draw_border() {
    constexpr Vec margin{50, 50};  // more than any shake
    const Vec start = geometry.game_topleft() - margin;
    const Vec end = geometry.game_size() + margin;
    const Color color = palettes.color_palette->back;
    draw_rectangle(start, {end.x, -1}, color);
    draw_rectangle(start, {-1, end.y}, color);
    draw_rectangle({level_width, start.y}, end, color);
    draw_rectangle({start.x, level_height}, end, color);
}

// The level's pattern, thinning out towards a hole for the field. The margins narrow with the view.
void compose_side_background() {
    const Palette& palette = *palettes.color_palette;
    const Vec size = world_picture_size();
    draw_clear(palette.back);
    draw_sprite_tiled(boss_art(progress.level_id).pattern, 0, {}, {}, size,
                      {.xscale = 2, .yscale = 2, .color = palette.drkr});

    const double field_left = geometry.screen_topleft().x;
    // The view's side margin as a share of the one in a view 480 wide. There it is 1 and the hole
    // starts 16 left of the field; in a view as wide as the field it is 0, and the hole's edges
    // meet the field's.
    const double narrowing = field_left / ((horizontal_game_size.x - level_width) / 2);
    const double left = field_left - 16 * narrowing;
    const double right = field_left + level_width + 15 * narrowing;
    draw_rectangle({left, -1}, {right, size.y}, key_color_mask);

    // Repeated downward, since the view of an upright monitor is taller than the picture.
    for (double top = 0; top < size.y; top += s_background_gradation->height) {
        draw_sprite(s_background_gradation, 0, {right, top}, {.xscale = narrowing, .color = palette.back});
        draw_sprite(s_background_gradation, 0, {left, top}, {.xscale = -narrowing, .color = palette.back});
    }
}

}  // namespace

void game_surface_mgr::create() {
    set_level_palette(progress.level_id);
    change_color_palette();
    if (!all_crt_shaders_compiled()) {
        host.display->show_message(shader_failure);
        request_quit();
    }
}

void game_surface_mgr::draw_end() {
    // This has to come first: it repaints the whole view and would cover the border and the sides.
    recolor_world();
    draw_border();
    // In a window the vertical shape shows exactly the field, so there are no sides to fill. Full
    // screen can widen the view while that shape is still set, since `fill_display` leaves it
    // alone on mobile.
    if (settings.screen_shape_type != screen_shape_vertical || settings.windowmode == windowmode_fullscreen) {
        draw_side_background();
    }
}

// The copy goes to the view's resting corner, so the world shakes twice as far as its surroundings.
void game_surface_mgr::recolor_world() {
    const Vec size = world_picture_size();
    surface = resized(surface, size);
    {
        // The block ends the redirection before the copy is read below; a surface can't be drawn
        // while it is the target.
        const DrawTo copy(surface);
        draw_surface(application_surface(), {}, size);
    }
    const PaletteShader recoloring;
    draw_surface(surface, geometry.game_topleft(), size);
}

void game_surface_mgr::draw_side_background() {
    surf_cutin_pattern = resized(surf_cutin_pattern, world_picture_size());
    {
        const DrawTo sides(surf_cutin_pattern);
        compose_side_background();
    }
    const UseShader cut_out(sh_reverse_mask);
    draw_surface(surf_cutin_pattern, geometry.game_topleft(), world_picture_size());
}

void game_surface_mgr::draw_gui() {
    if (settings.crt_enabled) return;
    draw_control_legend();
    list_nopixel_text.draw_smooth(1);
}

void game_surface_mgr::draw_gui_end() {
    if (settings.crt_enabled) crt_filter.draw(crt_source());
    // Done in both modes, or the texts of past frames would pile up.
    list_nopixel_text.clear();
}

// The frame, enlarged to the resolution that its texts need, with the texts on it.
Surface game_surface_mgr::crt_source() {
    const bool pixelated = has_pixel_font(settings.lang);
    // A picture of 360 by 270 at a pixel size of 3 becomes 1080 by 810. The pixel font has a fixed
    // enlargement instead, whatever the window's scale.
    const Vec size = world_picture_size() * (pixelated ? pixel_font_dots : settings.screen_pixel_size);
    surfacePPTemp0 = resized(surfacePPTemp0, size);
    const DrawTo enlarged(surfacePPTemp0);
    draw_surface(application_surface(), {}, size);
    if (!field_uncovered()) return surfacePPTemp0;

    if (pixelated) {
        list_nopixel_text.draw_pixelated();
    } else {
        list_nopixel_text.draw_smooth(font_pixel_ratio(settings.lang));
    }
    return surfacePPTemp0;
}
