/*
 * Keeps two choices apart, the level's own palette and the one in use, and translates key colours
 * into the latter.
 */
#include "core/palette.h"

#include "core/boss_data.h"
#include "core/crt_filter.h"
#include "core/settings.h"
#include "core/window.h"

namespace {

bool forces_crt(const Palette& palette) {
    return palette.name == "8bit crt" || palette.name == "gb-vivid" || palette.name == "gb-faded" ||
           palette.name == "crimson";
}

}  // namespace

void set_level_palette(int level) {
    palettes.color_palette_def = level_is_open(level) ? boss_data[level].palette : &palette_locked;
}

void change_color_palette() {
    palettes.color_palette =
        settings.palette_pos == 0 ? palettes.color_palette_def : &palette_list[settings.palette_pos];

    // These palettes switch the CRT mode on without touching `crt_enabled_saved`, so that the
    // player's own setting can be restored on leaving them.
    if (forces_crt(*palettes.color_palette)) {
        if (crt_shader_compiled()) settings.crt_enabled = true;
        change_window_size();
    } else if (settings.crt_enabled != settings.crt_enabled_saved) {
        settings.crt_enabled = settings.crt_enabled_saved;
        change_window_size();
    }
}

Color palette_color(Color key) {
    // Matches by role: with "slimy" in use, `key_color_prim` becomes 0xFFDDA0.
    for (auto role : {&Palette::base, &Palette::dark, &Palette::prim, &Palette::scnd, &Palette::drkr, &Palette::back}) {
        if (key == palette_list[0].*role) return palettes.color_palette->*role;
    }
    return key;
}
