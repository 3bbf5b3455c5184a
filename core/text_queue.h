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

class TextQueue {
public:
    struct Entry {
        Vec at;
        std::size_t start, length;  // in `characters`
        NopixelStyle style;
    };

    void push(Vec at, std::string_view text, const NopixelStyle& style);
    void clear();

    // At the window's resolution, with the sizes multiplied by `factor`.
    void draw_smooth(double factor) const;
    // In capitals of the pixel font, onto a picture of the view enlarged by `pixel_font_dots`.
    void draw_pixelated() const;

private:
    std::span<const Entry> visible_entries() const;
    std::string_view text_of(const Entry& entry) const;

    std::vector<Entry> entries;
    std::string characters;
};

inline TextQueue list_nopixel_text;
