/*
 * Lists a back row and then the languages, and puts a confirmed language in use at once. step
 * returns its own page to stay, or the option page from row 0, and saves nothing itself.
 */
#include "core/input_flags.h"
#include "core/palette_list.h"
#include "core/settings.h"
#include "core/texts.h"
#include "flow/lettering.h"
#include "flow/menu/page.h"
#include "flow/menu/sub_pages.h"

namespace {

constexpr int row_count = 1 + language_count;
constexpr Vec first_row_offset{-10, 40};
constexpr double row_height = 10;
constexpr double arrow_width = 9;

// Row r shows list entry r - 1. Both lists must keep the order of Language, because step casts
// cursor - 1 to it.
std::string_view row_key(int row) {
    if (row == 0) return "back";
    return (settings.crt_enabled ? language_list_p : language_list)[row - 1];
}

}  // namespace

PausePage LanguagePage::step() {
    move_cursor(cursor, row_count);
    if (!input.is_select_pressed) return pause_page_language;
    if (cursor == 0) return pause_page_option;

    settings.lang = static_cast<Language>(cursor - 1);
    play_selected();
    return pause_page_language;
}

void LanguagePage::draw(Vec anchor) const {
    draw_label(hyphenated(menu_text("language")), anchor + page_title_offset, key_color_dark, HAlign::center);

    const Vec first_row = anchor + first_row_offset - Vec{rows_offset(language_list.back(), row_count), 0};
    for (int row = 0; row < row_count; ++row) {
        Vec at = first_row + Vec{row_indent, row_height} * row;
        if (row == cursor && row > 0) {
            draw_raised_text("→", at, key_color_prim, HAlign::left);
            at.x += arrow_width;
        }
        // Row 0 compares as -1, which is no language, so the back row isn't marked as in use.
        const bool in_use = row - 1 == settings.lang;
        draw_label(menu_text(row_key(row)), at, in_use ? key_color_scnd : label_color(row == cursor));
    }
}
