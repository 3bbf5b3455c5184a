/*
 * Shows the settings as rows of label and value, and hands a confirmed row to change_option. Two
 * rows lead elsewhere instead: back, which saves first, and language. The values are asked for
 * anew on each draw, so a change shows without being passed along.
 */
#include "core/fonts.h"
#include "core/input_flags.h"
#include "core/palette_list.h"
#include "core/save.h"
#include "core/settings.h"
#include "flow/lettering.h"
#include "flow/menu/page.h"
#include "flow/menu/sub_pages.h"

namespace {

constexpr Vec first_row_offset{-10, 40};
constexpr double row_height = 11;
constexpr double value_gap = 4;

// In room pixels, as the text queue will draw it.
double label_width(std::string_view label) {
    // The factors must match the drawn size of the label, or the value would overlap it or drift
    // away. A measured width of 100 at 0.125 gives 12.5, floored to 12, so the value starts 16 to
    // the right of the label.
    const auto lang = settings.lang;
    if (!settings.crt_enabled) return std::floor(text_width(font_nopixel(lang), label) * 0.125);
    const double scale = (has_pixel_font(lang) ? 0.5 : 0.125) * font_pixel_ratio(lang);
    return std::floor(text_width(font_pixel(lang), label) * scale);
}

void draw_row(OptionItem item, Vec at, bool under_cursor) {
    const std::string_view label = menu_text(option_key(item));
    draw_label(label, at, label_color(under_cursor));

    const std::string value = option_value(item);
    const Vec value_at = at + Vec{label_width(label) + value_gap, 0};
    // Goes by idleness alone: a refused item also shows a dash, but keeps the colours of a live
    // value.
    if (option_is_idle(item)) {
        draw_small_text(value, value_at, key_color_dark, HAlign::left);
    } else if (under_cursor) {
        draw_raised_text(value, value_at, key_color_scnd, HAlign::left);
    } else {
        draw_small_text(value, value_at, key_color_scnd, HAlign::left);
    }
}

}  // namespace

PausePage OptionPage::step() {
    move_cursor(cursor, std::ssize(option_items));
    if (!input.is_select_pressed) return pause_page_option;

    switch (const OptionItem item = option_items[cursor]) {
        case option_item_back: save_game(); return pause_page_main;
        case option_item_language: return pause_page_language;
        default: change_option(item); return pause_page_option;
    }
}

void OptionPage::draw(Vec anchor) const {
    draw_page_title("option title", anchor + page_title_offset);

    const int count = std::ssize(option_items);
    const Vec first_row = anchor + first_row_offset - Vec{rows_offset(option_key(option_items.back()), count), 0};
    for (int row = 0; row < count; ++row) {
        draw_row(option_items[row], first_row + Vec{row_indent, row_height} * row, row == cursor);
    }
}
