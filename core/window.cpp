/*
 * Decides how much of the world the view shows and how large a pixel of it appears, then sizes the
 * window or fills the display to match. change_window_size derives the view's size and corner from
 * the geometry that either path leaves behind. fit_window_scale only changes the pixel size, so it
 * must run before change_window_size to have an effect.
 */
#include "core/window.h"

#include "core/camera.h"
#include "core/layers.h"
#include "core/platform.h"
#include "core/settings.h"
#include "engine/host.h"

namespace {

constexpr double crt_width_factor = 0.75;
constexpr double tall_display_ratio = 1.777;  // a shade under 16:9, so that 16:9 itself counts

Vec windowed_game_size() {
    switch (settings.screen_shape_type) {
        case screen_shape_horizontal: return horizontal_game_size;
        case screen_shape_vertical: return {level_width, level_height};
        case screen_shape_square: return {horizontal_game_size.y, horizontal_game_size.y};
    }
    return geometry.game_size();
}

void open_window() {
    const Vec size = windowed_game_size();
    geometry = {size.x, size.y};
    // The tube is 4:3, but its window keeps the full width.
    if (settings.crt_enabled && settings.screen_shape_type == screen_shape_horizontal) {
        // 480 becomes 360, which against 270 is 4:3. The window is still sized from the untouched
        // `size`.
        geometry.game_width *= crt_width_factor;
    }
    screen.gui_size = geometry.game_size() * settings.screen_pixel_size;
    host.display->set_windowed(size * settings.screen_pixel_size);
}

void fill_display() {
    const Vec display = host.display->display_size();
    if (platform.is_mobile()) {
        geometry = {level_width, level_height};
    } else {
        settings.screen_shape_type = screen_shape_horizontal;  // the legend and the tube's curve go by it
    }
    if (display.y / display.x >= tall_display_ratio) {
        geometry.game_height = geometry.game_width * display.y / display.x;
    } else {
        geometry.game_width = geometry.game_height * display.x / display.y;
    }
    // On a display of 1920 by 1080, a game height of 270 gives a width of 480 and so a pixel size
    // of 4.
    settings.screen_pixel_size = display.x / geometry.game_width;
    screen.gui_size = display;
    host.display->set_fullscreen();
}

}  // namespace

void fit_window_scale() {
    if (settings.windowmode != windowmode_windowed) return;
    const Vec room = host.display->usable_size();
    const Vec size = windowed_game_size();
    // For 480 by 270 and a choice of 4, a room of 1600 by 900 refuses 1920 and accepts 1440, so
    // the scale is 3.
    int scale = settings.screen_pixel_size_saved;
    while (scale > 1 && (size.x * scale > room.x || size.y * scale > room.y)) --scale;
    settings.screen_pixel_size = scale;
}

void change_window_size() {
    if (settings.windowmode == windowmode_windowed) {
        open_window();
    } else {
        fill_display();
    }
    screen.view_size = geometry.game_size();
    screen.view_corner = geometry.game_topleft();

    if (game_camera* camera = first<game_camera>()) {
        camera->destroy();
        spawn<game_camera>({}, layer::system);
    }
}

Vec room_to_gui(Vec point) {
    return (geometry.screen_topleft() + point) * settings.screen_pixel_size;
}
