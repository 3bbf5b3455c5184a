/*
 * Holds the input, sound and layout helpers that the menu pages share. Left and up count as one
 * direction and right and down as the other, so lists work with either axis.
 */
#include "flow/menu/page.h"

#include "audio/sounds.h"
#include "core/fonts.h"
#include "core/input_flags.h"
#include "core/palette_list.h"
#include "core/settings.h"
#include "core/text_queue.h"
#include "core/texts.h"
#include "flow/lettering.h"

namespace {

bool back_pressed() {
    return input.is_dpad_left_pressed || input.is_dpad_up_pressed;
}

bool on_pressed() {
    return input.is_dpad_right_pressed || input.is_dpad_down_pressed;
}

}  // namespace

int pressed_direction() {
    return on_pressed() ? 1 : back_pressed() ? -1 : 0;
}

void move_cursor(int& cursor, int count) {
    // Stops at both ends without wrapping, and plays no sound when nothing moves.
    const int move = on_pressed() && cursor + 1 < count ? 1 : back_pressed() && cursor > 0 ? -1 : 0;
    if (move == 0) return;
    cursor += move;
    play_sound(sd_select, 0);
}

void play_selected() {
    play_sound(sd_selected, 0);
}

double rows_offset(std::string_view last_key, int count) {
    // Half the width of the slanted block of rows: a key 52 wide with 7 rows gives (52 + 4 * 7) /
    // 2 = 40. The untranslated key is measured, so the rows don't shift with the language.
    return round_even((text_width(fo_velvetdrop_small, last_key) + row_indent * count) / 2);
}

std::string_view menu_text(std::string_view key) {
    return text_pause(key, settings.lang);
}

void draw_label(std::string_view text, Vec at, Color color, HAlign halign) {
    draw_nopixel_text(at, text, {.color = color, .halign = halign, .show_in_pause = true});
}

Color label_color(bool under_cursor) {
    return under_cursor ? key_color_prim : key_color_dark;
}

void draw_page_title(std::string_view key, Vec at) {
    draw_small_text(hyphenated(menu_text(key)), at, key_color_dark);
}
