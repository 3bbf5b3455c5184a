/*
 * Times the rows of the end-of-fight panels and draws the heading, labels and figures they share,
 * reading the figures from `battle` at each draw.
 */
#include "flow/battle/panel.h"

#include <string>

#include "core/battle_state.h"
#include "core/clock.h"
#include "core/easing.h"
#include "core/palette_list.h"
#include "core/settings.h"
#include "core/texts.h"
#include "flow/cover_field.h"
#include "flow/lettering.h"
#include "flow/records.h"
#include "flow/result_panel.h"

namespace {

constexpr double slide_length = 18;

}  // namespace

void PanelRow::advance(double wait_step) {
    // The frame that ends the wait does not slide yet. From the next one on `slid` grows up to
    // `slide_length`, where the row rests.
    if (shown()) {
        slid = std::min(slid + time_delta(), slide_length);
    } else {
        wait -= wait_step;
    }
}

Vec PanelRow::offset() const {
    // Goes from `range` below the row's place, 9 by default, up to 0.
    return {0, ease_out_quint(slid, range, -range, slide_length)};
}

void draw_result_backdrop() {
    cover_field();
    draw_screen_title("-result-");
}

void draw_chain_label(Vec colon) {
    draw_small_text(text_game("maxchain", settings.lang), colon - Vec{24, 0}, key_color_dark);
    draw_small_text(":", colon, key_color_dark, HAlign::right);
}

void draw_time_label(Vec colon) {
    draw_small_text(std::string(text_game("time", settings.lang)) + " :", colon, key_color_dark, HAlign::right);
}

void draw_chain_figure(Vec at) {
    draw_small_text(std::to_string(battle.maxchainthislevel), at, key_color_prim, HAlign::left);
}

void draw_time_figure(Vec at) {
    // Expects milliseconds, which `timer` holds only after `end_fight` has converted it.
    draw_small_text(ms_to_time(battle.timer), at, key_color_prim, HAlign::left);
}
