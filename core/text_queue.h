#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/text.h"

struct NopixelStyle {
    double scale = 0.5;
    Color color = color_white;  // a key colour is drawn as the palette's
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::middle;
    bool show_in_pause = false;  // while a menu is open, drawing begins at the first text with this set
};

// Queues a text, placed in room coordinates, to be drawn this frame in the screen font after the palette pass.
void draw_nopixel_text(Vec at, std::string_view text, const NopixelStyle& style);

// For CRT mode in the languages of the pixel font: queues a text of a sprite font, to be drawn with the texts above at
// their resolution and a dot bolder all round. Kana in the sprite fonts have strokes a pixel thin, which the tube
// breaks apart; drawn into the frame, a stroke could only grow by a whole pixel, and close their gaps.
void draw_bold_sprite_text(const SpriteFont& font, Vec at, std::string_view text, const NopixelStyle& style);

// While one lives, what is queued belongs to the open menu, as if marked `show_in_pause`.
class MenuLettering {
public:
    MenuLettering();
    ~MenuLettering();
    MenuLettering(const MenuLettering&) = delete;
    MenuLettering& operator=(const MenuLettering&) = delete;
};

class TextQueue {
public:
    struct Entry {
        Vec at;
        std::size_t start, length;  // in `characters`
        NopixelStyle style;
        const SpriteFont* sprite_font = nullptr;  // for the pixelated picture alone; null: the screen font's
    };

    void push(Vec at, std::string_view text, const NopixelStyle& style, const SpriteFont* sprite_font = nullptr);
    void clear();

    // At the window's resolution, with the sizes multiplied by `factor`.
    void draw_smooth(double factor) const;
    // In capitals of the pixel font, or in their sprite font, onto a picture of the view enlarged by
    // `pixel_font_dots`.
    void draw_pixelated() const;

    bool in_menu = false;  // see `MenuLettering`

private:
    std::span<const Entry> visible_entries() const;
    void draw_bold(const SpriteFont& font, const Entry& entry) const;
    std::string_view text_of(const Entry& entry) const;

    std::vector<Entry> entries;
    std::string characters;
};

inline TextQueue list_nopixel_text;
