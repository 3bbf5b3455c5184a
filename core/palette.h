#pragma once

#include "core/palette_list.h"

struct PaletteChoice {
    const Palette* color_palette = find_palette("slimy");      // in use
    const Palette* color_palette_def = find_palette("slimy");  // of the level on show
};

inline PaletteChoice palettes;

// Sets `color_palette_def` to the level's own palette, or to the locked one while the level is closed.
void set_level_palette(int level);
// Puts the player's choice to use, and forces or releases the CRT mode with it.
void change_color_palette();

// What a key colour looks like in the palette in use. Any other colour stays as it is.
Color palette_color(Color key);
