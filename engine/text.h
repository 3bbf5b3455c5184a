#pragma once

#include <string_view>

#include "engine/color.h"
#include "engine/numbers.h"
#include "engine/sprite.h"

// A font whose glyphs are the pictures of a sprite, in the order of `characters`.
struct SpriteFont {
    Sprite glyphs = nullptr;
    std::string_view characters;  // UTF-8
    bool proportional = false;    // each glyph as wide as its ink, rather than as the sprite
    int spacing = 0;              // extra pixels between glyphs
    // Of a fixed font whose kana and other full-width characters need more room than its letters: their advance
    // before `spacing`, in place of the sprite's width. 0: the sprite's width.
    int full_width_cell = 0;
};

// A TrueType font, fonts/<file>, at a size in pixels to the em.
struct ScreenFont {
    const char* file = nullptr;
    int size = 0;
    bool smooth = true;  // anti-aliased
    int tracking = 0;    // extra pixels between two characters that are not blanks, at scale 1; no kerning then
    bool bold = false;   // if not smooth: strokes a pixel wider and taller, wherever that closes no one-pixel gap
};

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
    Color color = color_white;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;  // sprite fonts only
    double alpha = 1;
    bool double_struck = false;  // again one pixel lower; screen fonts only
    bool outlined = false;       // in black, at the eight neighbouring pixels; sprite fonts only
};

// Texts are UTF-8 and may hold line breaks. Each line is aligned by itself.
void draw_text(const SpriteFont& font, std::string_view text, Vec at, const TextStyle& style = {});
void draw_text(const ScreenFont& font, std::string_view text, Vec at, const TextStyle& style = {});

// Of the widest line, at scale 1.
double text_width(const SpriteFont& font, std::string_view text);
double text_width(const ScreenFont& font, std::string_view text);

// Whether the font has a glyph for every character but blanks and line breaks.
bool can_draw(const SpriteFont& font, std::string_view text);

// Takes the first character off a text that is not empty.
std::string_view take_character(std::string_view& text);
// Takes the first line, and its line break, off a text.
std::string_view take_line(std::string_view& text);
