#pragma once

#include "core/texts.h"

enum WindowMode : int { windowmode_fullscreen, windowmode_windowed };
enum ScreenShape : int { screen_shape_horizontal, screen_shape_vertical, screen_shape_square };

constexpr int max_volume = 10;
constexpr int max_window_scale = 16;

// The options, with a desktop's defaults. A `_saved` value is the player's own choice, which full screen or a palette
// may overrule for a while.
struct Settings {
    int option_music = 5;
    int option_sound = 5;
    Language lang = lang_english;

    WindowMode windowmode = windowmode_windowed;
    double screen_pixel_size = 3;  // screen pixels to a game pixel; whole unless full screen
    int screen_pixel_size_saved = 3;
    ScreenShape screen_shape_type = screen_shape_horizontal;
    ScreenShape screen_shape_type_saved = screen_shape_horizontal;
    bool crt_enabled = false;
    bool crt_enabled_saved = false;

    int palette_pos = 0;  // 0: each level's own
    bool desable_encounter_screen = false;
    bool show_controls = false;  // true hides the control legend

    bool operator==(const Settings&) const = default;
};

inline Settings settings;
