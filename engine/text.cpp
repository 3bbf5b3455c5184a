/*
 * Lays out and draws UTF-8 text in two kinds of font. Sprite fonts are laid out here, by taking
 * lines off the text and characters off each line, looking up each glyph and moving on by its
 * advance. Screen fonts are only queued on the draw list, with their characters copied to a shared
 * buffer, and are measured by the display. The taking functions shorten the view they are given,
 * so the loops end when it is empty.
 */
#include "engine/text.h"

#include "engine/draw.h"
#include "engine/draw_list.h"
#include "engine/host.h"

namespace {

bool is_continuation(char byte) {
    // Bytes of the form 10xxxxxx carry on a character: é is C3 A9, and A9 & C0 is 80.
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

struct Glyph {
    int index = -1;  // -1: a blank, or a character that the font lacks
    int ink_offset = 0;
    int advance = 0;
};

// East Asian characters from U+3000 on, whose UTF-8 forms are three bytes or more and begin at 0xE3. The halfwidth
// forms at the end of the range are rare enough to take full width too.
bool is_full_width(std::string_view character) {
    return character.size() >= 3 && static_cast<unsigned char>(character.front()) >= 0xe3;
}

Glyph find_glyph(const SpriteFont& font, std::string_view character) {
    const bool wide = font.full_width_cell > 0 && is_full_width(character);
    const int cell = wide ? font.full_width_cell : font.glyphs->width;
    const std::size_t place = font.characters.find(character);
    // A proportional font has no ink to measure here, so a blank takes half a cell: with a cell of
    // 8 and a spacing of 1 it advances by 5, in a fixed font by 9.
    if (place == std::string_view::npos) return {.advance = (font.proportional ? cell / 2 : cell) + font.spacing};

    // Turns a byte position into a count of characters by leaving out continuation bytes. In "aéb"
    // the b is at byte 3 with one such byte before it, so it is picture 2.
    const int index =
        static_cast<int>(place - std::ranges::count_if(font.characters.substr(0, place), is_continuation));
    if (!font.proportional) return {index, 0, cell + font.spacing};
    const SpriteFrame& ink = font.glyphs->frames[index];
    return {index, ink.offset_x, ink.width + font.spacing};
}

int line_width(const SpriteFont& font, std::string_view line) {
    int width = 0;
    while (!line.empty()) width += find_glyph(font, take_character(line)).advance;
    return width;
}

// How far an aligned text starts before its anchor. Whole pixels keep the glyphs crisp.
template <class Align>
int lead(Align align, int extent) {
    // Relies on the order of the alignment enums, 0, 1 and 2: an extent of 30 gives 0, 15 or 30.
    return static_cast<int>(align) * extent / 2;
}

void draw_glyphs(const SpriteFont& font, std::string_view text, Vec at, const TextStyle& style, bool as_outline) {
    const Vec right = along(style.angle, style.xscale);
    const Vec down = along(style.angle - 90, style.yscale);
    const SpriteStyle look{style.xscale, style.yscale, style.angle, style.color, style.alpha, as_outline ? 1.0 : 0.0};
    const int line_height = font.glyphs->height;

    // The height of all lines is needed before the first is drawn, so breaks are counted ahead.
    int top = -lead(style.valign, line_height * static_cast<int>(std::ranges::count(text, '\n') + 1));
    for (; !text.empty(); top += line_height) {
        std::string_view line = take_line(text);
        int left = style.halign == HAlign::left ? 0 : -lead(style.halign, line_width(font, line));
        while (!line.empty()) {
            const Glyph glyph = find_glyph(font, take_character(line));
            // Taking off the ink offset puts a proportional glyph's first painted column right at
            // the pen. Both steps go along the turned and scaled axes, so the layout itself stays
            // in unscaled pixels.
            const Vec corner = at + right * (left - glyph.ink_offset) + down * top;
            if (glyph.index >= 0) draw_sprite(font.glyphs, glyph.index, corner, look);
            left += glyph.advance;
        }
    }
}

}  // namespace

std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line has no break to remove, hence the minimum: "ab\ncd" loses 3 bytes, then 2.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

std::string_view take_character(std::string_view& text) {
    // The first byte is taken whatever it is, so even malformed text gets shorter with each call.
    std::size_t length = 1;
    while (length < text.size() && is_continuation(text[length])) ++length;
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    return character;
}

void draw_text(const SpriteFont& font, std::string_view text, Vec at, const TextStyle& style) {
    // All outlines go first, or each would bite into the glyph before it.
    if (style.outlined) {
        const Fog black(color_black);
        draw_glyphs(font, text, at, style, true);
    }
    draw_glyphs(font, text, at, style, false);
}

void draw_text(const ScreenFont& font, std::string_view text, Vec at, const TextStyle& style) {
    if (text.empty()) return;
    // Stores a position rather than a pointer, since the buffer may move as it grows. The command
    // must come before the append, while the buffer's size is still where this text starts.
    draw_list.commands.emplace_back(TextDraw{font, draw_list.characters.size(), text.size(), at, style});
    draw_list.characters += text;
}

double text_width(const SpriteFont& font, std::string_view text) {
    int widest = 0;
    while (!text.empty()) widest = std::max(widest, line_width(font, take_line(text)));
    return widest;
}

double text_width(const ScreenFont& font, std::string_view text) {
    double widest = 0;
    while (!text.empty()) widest = std::max(widest, host.display->line_width(font, take_line(text)));
    return widest;
}

bool can_draw(const SpriteFont& font, std::string_view text) {
    while (!text.empty()) {
        const std::string_view character = take_character(text);
        if (character != " " && character != "\n" && find_glyph(font, character).index < 0) return false;
    }
    return true;
}
