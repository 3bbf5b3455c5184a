/*
 * Decides which settings the option page offers, how their values read, and what a press does to
 * them. The lists are built from a common core plus extras that depend on platform and progress. A
 * press goes through change_option, which turns away idle and refused items before it touches a
 * setting. The helpers write the setting first and then call what applies it, because those calls
 * read the shared settings or take no new value.
 */
#include "flow/menu/options.h"

#include <fmt/core.h>

#include <array>

#include "audio/sounds.h"
#include "core/crt_filter.h"
#include "core/music.h"
#include "core/palette.h"
#include "core/platform.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/window.h"
#include "engine/host.h"
#include "flow/menu/page.h"

namespace {

// By `OptionItem`.
constexpr std::array<std::string_view, 10> option_items_title{
    "back",     "music:",   "sound:", "scale:", "fullscreen:", "language", "window shape:", "disable encounter",
    "CRTmode:", "controls:"};

// By `ScreenShape`.
constexpr std::array<std::string_view, 3> shape_keys{"horizontal", "vertical", "square"};

constexpr double volume_ramp_ms = 400;

// The extras go between the fixed items and language, which stays last, and the page places its
// rows by the last item. Mobile gets no window items.
std::vector<OptionItem> option_items_with(const std::vector<OptionItem>& extras) {
    std::vector items{option_item_back, option_item_music, option_item_sound};
    if (!platform.is_mobile()) {
        for (OptionItem item : {option_item_scale, option_item_fullscreen, option_item_window_shape}) {
            items.push_back(item);
        }
    }
    for (OptionItem item : extras) items.push_back(item);
    items.push_back(option_item_language);
    return items;
}

// Unlike an idle item, a refused one answers a press with a sound. It depends on the current
// palette or screen shape, so the same item can be accepted again later.
bool is_refused(OptionItem item) {
    // "8bit" is the twin of "8bit crt", and exists to be seen without the filter.
    if (item == option_item_crt_mode) return palettes.color_palette->name == "8bit";
    return item == option_item_controls && settings.screen_shape_type != screen_shape_horizontal;
}

const char* on_or_off(bool on) {
    return on ? "on" : "off";
}

// Steps down and wraps from 0 to max_volume, so one button reaches the whole range.
void turn_down(int& volume) {
    volume = volume > 0 ? volume - 1 : max_volume;
}

// The last scale offered is the first that overflows the display.
void next_scale() {
    const int scale = static_cast<int>(settings.screen_pixel_size);
    // Tests the current scale, not the next. With a game height of 240 and a display 1080 high,
    // scale 4 takes 960 and still goes on to 5; 5 takes 1200, so the next press returns to 1.
    // max_window_scale ends the climb sooner if it is lower.
    const bool fits = scale * geometry.game_height <= host.display->display_size().y && scale < max_window_scale;
    settings.screen_pixel_size = settings.screen_pixel_size_saved = fits ? scale + 1 : 1;
    change_window_size();
}

void toggle_fullscreen() {
    if (settings.windowmode == windowmode_windowed) {
        settings.windowmode = windowmode_fullscreen;
    } else {
        settings.windowmode = windowmode_windowed;
        // The saved shape comes back before the scale is fitted, since the fit has to go by the
        // shape the window will have.
        settings.screen_shape_type = settings.screen_shape_type_saved;
        fit_window_scale();
    }
    change_window_size();
}

void next_shape() {
    // Wraps by the size of shape_keys, so the table must have one entry for each shape: from 2,
    // square, (2 + 1) % 3 leads back to 0, horizontal.
    settings.screen_shape_type = static_cast<ScreenShape>((settings.screen_shape_type + 1) % shape_keys.size());
    settings.screen_shape_type_saved = settings.screen_shape_type;
    fit_window_scale();
    change_window_size();
}

// Goes by the filter as it is, so that one press switches off what a palette forced on.
void toggle_crt() {
    settings.crt_enabled = settings.crt_enabled_saved = !settings.crt_enabled;
    change_window_size();
}

}  // namespace

std::vector<OptionItem> usual_option_items() {
    std::vector<OptionItem> extras;
    // Being unlocked isn't enough: without a compiled shader the item would switch nothing.
    if (progress.crtmode_unlocked && crt_shader_compiled()) extras.push_back(option_item_crt_mode);
    if (!platform.is_mobile()) extras.push_back(option_item_controls);
    return option_items_with(extras);
}

// Skips the tests of usual_option_items and leaves out the controls item, so it replaces the usual
// list rather than adding to it.
std::vector<OptionItem> option_items_after_crt_unlock() {
    return option_items_with({option_item_encounter, option_item_crt_mode});
}

std::string_view option_key(OptionItem item) {
    return option_items_title[item];
}

bool option_is_idle(OptionItem item) {
    return (item == option_item_scale || item == option_item_window_shape) &&
           settings.windowmode == windowmode_fullscreen;
}

std::string option_value(OptionItem item) {
    if (option_is_idle(item) || is_refused(item)) return "-";
    switch (item) {
        case option_item_music: return std::to_string(settings.option_music);
        case option_item_sound: return std::to_string(settings.option_sound);
        case option_item_scale: return fmt::format("x{}", static_cast<int>(settings.screen_pixel_size));
        case option_item_fullscreen: return on_or_off(settings.windowmode == windowmode_fullscreen);
        case option_item_window_shape: return std::string(menu_text(shape_keys[settings.screen_shape_type]));
        case option_item_encounter: return on_or_off(!settings.desable_encounter_screen);
        // Shows the saved choice, which can differ from crt_enabled while a palette forces the
        // filter on.
        case option_item_crt_mode: return on_or_off(settings.crt_enabled_saved);
        case option_item_controls: return on_or_off(!settings.show_controls);
        case option_item_back:
        case option_item_language: break;
    }
    return {};
}

void change_option(OptionItem item) {
    // Idleness is tested first, so an idle item stays silent and doesn't reach the refusal sound.
    if (option_is_idle(item)) return;
    if (is_refused(item)) {
        play_sound(sd_nope, 0);
        return;
    }
    switch (item) {
        case option_item_music:
            turn_down(settings.option_music);
            apply_music_volume(volume_ramp_ms);
            break;
        case option_item_sound:
            turn_down(settings.option_sound);
            apply_sound_volume(volume_ramp_ms);
            break;
        case option_item_scale: next_scale(); break;
        case option_item_fullscreen: toggle_fullscreen(); break;
        case option_item_window_shape: next_shape(); break;
        case option_item_encounter: settings.desable_encounter_screen = !settings.desable_encounter_screen; break;
        case option_item_crt_mode: toggle_crt(); break;
        case option_item_controls: settings.show_controls = !settings.show_controls; break;
        // OptionPage::step handles these two before calling here. They are listed so that the
        // switch names each OptionItem.
        case option_item_back:
        case option_item_language: break;
    }
    play_selected();
}
