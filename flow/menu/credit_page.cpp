/*
 * Scrolls the credit text while a direction is held, with step keeping the offset in range and
 * draw moving title and text up by it. Nothing here resets the offset, so the page reopens where
 * it was left.
 */
#include "core/clock.h"
#include "core/fonts.h"
#include "core/input_flags.h"
#include "core/palette_list.h"
#include "core/rooms.h"
#include "engine/draw.h"
#include "flow/menu/credits.h"
#include "flow/menu/page.h"
#include "flow/menu/sub_pages.h"

namespace {

constexpr double scroll_speed = 3;
constexpr double height_left_in_view = 150;
constexpr double title_rise = 20;
constexpr double mask_height = 16;

// With 100 lines of height 10 the limit is 1000 - 150 = 850. It must not fall below 0, as clamp
// needs ordered bounds.
double credit_yoffset_max() {
    const auto lines = std::ranges::count(credit_text, '\n') + 1;
    return lines * fo_velvetdrop_small.glyphs->height - height_left_in_view;
}

}  // namespace

PausePage CreditPage::step() {
    const int direction = (input.is_dpad_down || input.is_dpad_right) - (input.is_dpad_up || input.is_dpad_left);
    credit_yoffset =
        std::clamp(credit_yoffset + direction * scroll_speed * time_delta_true(), 0.0, credit_yoffset_max());
    return input.is_select_pressed ? pause_page_main : pause_page_credit;
}

void CreditPage::draw(Vec anchor) const {
    const Vec top = anchor - Vec{0, credit_yoffset};
    draw_page_title("credit title", top - Vec{0, title_rise});
    draw_text(fo_velvetdrop_small, credit_text, top, {.color = key_color_dark, .halign = HAlign::center});
    // The bands follow the text, to hide lines that scroll into the edges.
    draw_rectangle({0, 0}, {level_width, mask_height}, key_color_base);
    draw_rectangle({0, level_height - mask_height}, {level_width, level_height}, key_color_base);
}
