/*
 * Builds the list of main menu items for a room and platform, then moves a cursor over it and
 * reports the item confirmed. It carries nothing out itself: the caller acts on the returned item.
 * The list is made once, with the page, and its last entry sets how far left the rows start.
 */
#include "flow/menu/main_page.h"

#include <array>

#include "core/input_flags.h"
#include "core/platform.h"
#include "core/rooms.h"
#include "engine/world.h"
#include "flow/menu/page.h"

namespace {

// By `PauseItem`.
constexpr std::array<std::string_view, 10> pause_items_title{"resume",          "retry",     "level select", "palette",
                                                             "option",          "to title",  "exit game",    "credit",
                                                             "high score mode", "achivement"};

constexpr double first_row_y = 22;
constexpr double row_height = 10;

}  // namespace

// On desktop the title room gets level select, palette, option, credit and exit game, while
// rm_main gets seven items from resume to exit game.
std::vector<PauseItem> pause_items_for_room() {
    const bool on_title = current_room() == rm_title;
    std::vector<PauseItem> items;
    if (!on_title) items.push_back(pause_item_resume);
    if (current_room() == rm_main) items.push_back(pause_item_retry);
    items.push_back(pause_item_level_select);
    items.push_back(pause_item_palette);
    if (platform.is_mobile()) items.push_back(pause_item_achievements);
    items.push_back(pause_item_option);
    items.push_back(on_title ? pause_item_credit : pause_item_to_title);
    if (!platform.is_mobile()) items.push_back(pause_item_exit_game);
    return items;
}

std::optional<PauseItem> MainPage::step() {
    // The cursor moves before the confirm is read, so if both arrive in one step the newly reached
    // row is taken.
    move_cursor(select_pos, std::ssize(pause_items));
    if (!input.is_select_pressed) return std::nullopt;
    return pause_items[select_pos];
}

void MainPage::draw(Vec anchor) const {
    const int count = std::ssize(pause_items);
    const Vec first_row = anchor + Vec{-rows_offset(pause_items_title[pause_items.back()], count), first_row_y};
    for (int row = 0; row < count; ++row) {
        draw_label(menu_text(pause_items_title[pause_items[row]]), first_row + Vec{row_indent, row_height} * row,
                   label_color(row == select_pos));
    }
}
