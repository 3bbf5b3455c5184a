#pragma once

#include "core/texts.h"
#include "engine/text.h"

extern const SpriteFont fo_zef_s;
extern const SpriteFont fo_zef_m;
extern const SpriteFont fo_zef_l;
extern const SpriteFont fo_velvetdrop_small;
extern const SpriteFont fo_velvetdrop_small_color;
extern const SpriteFont fo_velvetdrop_mid;
extern const SpriteFont fo_velvetdrop_mid_color;
extern const SpriteFont fo_velvetdrop_mid_outline;
extern const SpriteFont fo_velvetdrop;
extern const SpriteFont fo_velvetdrop_outline;
extern const SpriteFont fo_vokex;

// For texts at the window's resolution.
ScreenFont font_nopixel(Language lang);

// The pixel font has this many dots to a game pixel each way, as the CRT has. With fewer, kanji would clot.
constexpr double pixel_font_dots = 2;

// Dots between the pixel font's characters, which fill their whole width and would touch without them.
constexpr int pixel_font_tracking = 1;

// For the same texts in CRT mode, and the factor on their size there.
ScreenFont font_pixel(Language lang);
double font_pixel_ratio(Language lang);
// Chinese and Korean are too dense for a pixel font, and keep their screen font.
bool has_pixel_font(Language lang);
