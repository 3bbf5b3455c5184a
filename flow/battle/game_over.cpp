/*
 * Brings in a lost fight's figures row by row and lets the player choose from a menu below them.
 * `draw` moves the rows and `take_choice` reads the input; a confirmed choice clears
 * `battle.controlable`, and the caller has to set it again, once `menu_shown` is true, before
 * another can be made. Carrying out the choice is also left to the caller. `arm_rows` restarts the
 * rows but leaves the cursor where it was.
 */
#include "flow/battle/game_over.h"

#include <span>
#include <string>

#include "art/flow/battle.h"
#include "audio/sounds.h"
#include "core/ads.h"
#include "core/battle_state.h"
#include "core/clock.h"
#include "core/fonts.h"
#include "core/input_flags.h"
#include "core/palette_list.h"
#include "core/platform.h"
#include "core/rooms.h"
#include "core/settings.h"
#include "core/text_queue.h"
#include "core/texts.h"
#include "engine/draw.h"
#include "flow/lettering.h"

namespace {

// In order of appearance. Each value is an index into `rows`, so a new row also needs a larger
// array, and the menu must stay last for `menu_shown`.
enum Row { row_heading, row_chain_label, row_chain, row_time_label, row_time, row_menu };

struct Item {
    GameOverChoice choice;
    std::string_view key;
};

// The video entry has to stay first, because `items` leaves out the first entry when not on
// mobile.
constexpr std::array<Item, 3> all_items{{
    {GameOverChoice::show_ads, "show ads"},
    {GameOverChoice::retry, "retry"},
    {GameOverChoice::level_select, "level select"},
}};

constexpr double first_row_wait = 15;
constexpr double row_interval = 5;
constexpr Vec first_item{32, 155};
constexpr Vec item_step{4, 10};
constexpr double video_button_extra_height = 20;

std::span<const Item> items() {
    return std::span(all_items).subspan(platform.is_mobile() ? 0 : 1);
}

Color item_color(bool lit) {
    return lit ? key_color_prim : key_color_dark;
}

void draw_video_button(double y, std::string_view label, bool selected, double waiting_time) {
    const Vec icon{38, y};
    draw_sprite(selected ? s_rewardbutton_active : s_rewardbutton_inactive, 0, {level_width / 2, y});
    if (ads.admob_rewarded_loaded) {
        draw_sprite(selected ? s_reward_icon : s_reward_icon_inactive, 0, icon);
    } else {
        // A quarter turn for every six frames waited: at 13 the sign stands at 180 degrees.
        draw_sprite(s_reward_loading, 0, icon, {.angle = 90 * std::floor(waiting_time / 6)});
    }
    draw_nopixel_text({51, y}, label, {.scale = 0.45, .color = item_color(selected && ads.admob_rewarded_loaded)});
}

}  // namespace

void GameOverPanel::arm_rows() {
    // The waits run from 15 in steps of 5 up to 40 for the menu. Each row is replaced as a whole,
    // so its slide starts over as well.
    for (int index = 0; PanelRow & row : rows) row = {.wait = first_row_wait + row_interval * index++};
}

GameOverChoice GameOverPanel::take_choice() {
    if (!battle.controlable || !battle.pausable) return GameOverChoice::none;

    // Left and right pressed together cancel out, and the cursor stops at either end instead of
    // wrapping round.
    const int wanted = select_pos + input.is_dpad_right_pressed - input.is_dpad_left_pressed;
    if (wanted != select_pos && wanted >= 0 && wanted < std::ssize(items())) {
        select_pos = wanted;
        play_sound(sd_select, 0);
    }
    if (!input.is_select_pressed) return GameOverChoice::none;

    battle.controlable = false;
    return items()[select_pos].choice;
}

void GameOverPanel::draw() {
    for (PanelRow& row : rows) row.advance(display_delta());
    waiting_time += time_delta();

    draw_result_backdrop();
    // The waits grow from row to row, so the loop can stop at the first hidden row without missing
    // a later one.
    for (int row = 0; row < std::ssize(rows) && rows[row].shown(); ++row) {
        const Vec offset = rows[row].offset();
        switch (row) {
            case row_heading:
                draw_raised_text(text_game("gameover", settings.lang), offset + Vec{72, 72}, key_color_scnd);
                break;
            case row_chain_label: draw_chain_label(offset + Vec{68, 88}); break;
            case row_chain: draw_chain_figure(offset + Vec{69, 88}); break;
            case row_time_label: draw_time_label(offset + Vec{68, 100}); break;
            case row_time: draw_time_figure(offset + Vec{70, 100}); break;
            case row_menu: draw_menu(offset); break;
        }
    }
}

void GameOverPanel::draw_menu(Vec offset) const {
    Vec at = first_item + offset;
    for (const Item& item : items()) {
        // Comparing addresses works because each call of `items` views the same `all_items`.
        const bool selected = &item == &items()[select_pos];
        const std::string_view label = text_pause(item.key, settings.lang);
        if (item.choice == GameOverChoice::show_ads) {
            draw_video_button(at.y, label, selected, waiting_time);
            // Makes room for the button, which is taller than a line of text: at rest, the mobile
            // entries stand at 155, 185 and 195.
            at.y += video_button_extra_height;
        } else {
            draw_nopixel_text(at, label, {.color = item_color(selected)});
        }
        at = at + item_step;
    }
}

void draw_continue_countdown(double count) {
    constexpr int first_number = 3;
    constexpr Vec centre{level_width / 2, level_height / 2};
    // A `count` of 0 gives 3, 40 gives 2 and 80 gives 1. `tolerance` keeps rounding from delaying
    // a change by a frame.
    const int number = first_number - static_cast<int>(first_number * count / continue_countdown_length + tolerance);

    draw_sprite(s_tutorial_base, 0, centre - Vec{0, 3});  // its middle lies below its origin
    draw_text(fo_velvetdrop, std::to_string(number), centre,
              {.color = key_color_prim, .halign = HAlign::center, .valign = VAlign::middle});
}
