#include "core/text_queue.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "core/palette_shader.h"
#include "core/pause_menu.h"
#include "core/settings.h"
#include "core/window.h"
#include "engine/surface.h"

namespace {

TextStyle styled(const NopixelStyle& style, double scale) {
    return {.color = palette_color(style.color),
            .halign = style.halign,
            .valign = style.valign,
            .xscale = scale,
            .yscale = scale};
}

// ASCII and the accented letters of French and Spanish, whose UTF-8 forms begin with 0xC3.
void capitalise(std::string& text) {
    unsigned char previous = 0;
    for (char& byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        const bool accented = previous == 0xC3 && code >= 0xA0 && code <= 0xBE && code != 0xB7;
        if (accented || (code >= 'a' && code <= 'z')) byte = static_cast<char>(code - 0x20);
        previous = code;
    }
}

}  // namespace

void draw_nopixel_text(Vec at, std::string_view text, const NopixelStyle& style) {
    list_nopixel_text.push(at, text, style);
}

void draw_bold_sprite_text(const SpriteFont& font, Vec at, std::string_view text, const NopixelStyle& style) {
    list_nopixel_text.push(at, text, style, &font);
}

MenuLettering::MenuLettering() {
    list_nopixel_text.in_menu = true;
}

MenuLettering::~MenuLettering() {
    list_nopixel_text.in_menu = false;
}

void TextQueue::push(Vec at, std::string_view text, const NopixelStyle& style, const SpriteFont* sprite_font) {
    entries.push_back({at, characters.size(), text.size(), style, sprite_font});
    entries.back().style.show_in_pause = style.show_in_pause || in_menu;
    characters += text;
}

void TextQueue::clear() {
    entries.clear();
    characters.clear();
}

void TextQueue::draw_smooth(double factor) const {
    set_linear_filtering(true);
    for (const Entry& entry : visible_entries()) {
        if (entry.sprite_font) continue;
        const double scale = settings.screen_pixel_size / 4 * factor * entry.style.scale;
        draw_text(font_nopixel(settings.lang), text_of(entry), room_to_gui(entry.at), styled(entry.style, scale));
    }
    set_linear_filtering(false);
}

void TextQueue::draw_pixelated() const {
    static std::string capitals;  // kept for its storage
    const ScreenFont font = font_pixel(settings.lang);
    for (const Entry& entry : visible_entries()) {
        if (entry.sprite_font) {
            draw_bold(*entry.sprite_font, entry);
            continue;
        }
        capitalise(capitals = text_of(entry));
        const Vec in_view = Vec{std::floor(entry.at.x), std::floor(entry.at.y)} - screen.view_corner;
        TextStyle style = styled(entry.style, 1);
        // A stroke one dot high can fall between two scanlines. A bold font has none.
        style.double_struck = !font.bold;
        draw_text(font, capitals, in_view * pixel_font_dots, style);
    }
}

// As a pen of two dots by two would draw it: each stroke a dot wider and taller. The kana's gaps are two dots wide or
// more at this resolution, so none closes.
void TextQueue::draw_bold(const SpriteFont& font, const Entry& entry) const {
    const PaletteShader recoloring;  // the coloured fonts hold key colours of their own
    const Vec in_view = Vec{round_even(entry.at.x), round_even(entry.at.y)} - screen.view_corner;
    const TextStyle style{.color = entry.style.color,
                          .halign = entry.style.halign,
                          .valign = entry.style.valign,
                          .xscale = pixel_font_dots,
                          .yscale = pixel_font_dots};
    for (const Vec dot : {Vec{0, 0}, Vec{1, 0}, Vec{0, 1}, Vec{1, 1}}) {
        draw_text(font, text_of(entry), in_view * pixel_font_dots + dot, style);
    }
}

std::span<const TextQueue::Entry> TextQueue::visible_entries() const {
    if (!pause_menu_open()) return entries;
    return {std::ranges::find_if(entries, [](const Entry& entry) { return entry.style.show_in_pause; }), entries.end()};
}

std::string_view TextQueue::text_of(const Entry& entry) const {
    return std::string_view(characters).substr(entry.start, entry.length);
}
