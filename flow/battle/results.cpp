/*
 * Runs a won fight's result screen: begin() stores the victory, draw() slides the panel's rows in
 * on timers, and step() watches those rows and moves through the phases until the player gets
 * control back. The rows advance in draw(), so a phase that waits for a row stands still if only
 * step() is called. create() has to come first, since finish_panel() uses the flash it spawns. The
 * unlock pop-ups are filled in begin() but opened only once the panel is whole, the palettes first
 * and then the bonus.
 */
#include "flow/battle/results.h"

#include "audio/sounds.h"
#include "combat/boss.h"
#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/crt_filter.h"
#include "core/layers.h"
#include "flow/lettering.h"
#include "flow/menu/pause_menu.h"

namespace {

// The values index armed_rows, so both lists must keep the same order. draw() stops at the first
// row that isn't shown, so a row has to be due no earlier than the ones before it.
enum Row {
    row_frame,
    row_name,
    row_boss,
    row_chain_label,
    row_chain,
    row_time_label,
    row_time,
    row_star1,
    row_star2,
    row_star3,
    row_flash,
};

constexpr std::array<PanelRow, row_flash + 1> armed_rows{
    {{24}, {36}, {48}, {60}, {64}, {76}, {80}, {102, 16}, {120, 16}, {138, 16}, {156}}};

constexpr Vec panel_corner{20, 50};
// The name stands on the frame's top line; the box behind it keeps its top while the row slides up.
constexpr Vec result_name_plate{72, 77};
constexpr double row_sound_delay = 5;
constexpr int popup_depth = layer::hud5 - 20;
constexpr double popup_rise_length = 13;
constexpr double popup_gap = 10;
constexpr Vec unsaved_notice_at{72, 204};

}  // namespace

void Results::create() {
    flash = spawn<hud_result_flash>(panel_corner + result_flash_offset, layer::hud5);
}

void Results::begin() {
    phase = Phase::awaiting_boss;
    rows = armed_rows;
    victory = record_victory();
    post_victory(victory);
    if (victory.unlocks_palettes) prepare_popups();
}

void Results::prepare_popups() {
    hud_draw_unlock& palettes = palette_popup.create(popup_depth, popup_rise_length);
    for (const int index : boss_data[progress.level_id].unlock_palettes) {
        palettes.unlock_palette_name.emplace_back(palette_list[index].name);
    }

    hud_draw_unlock& bonus = bonus_popup.create(popup_depth, popup_rise_length);
    if (victory.unlocks_crt_mode) bonus.announce_crt_mode();
    if (victory.unlocked_character != 0) bonus.announce_character(victory.unlocked_character);
}

void Results::step() {
    // Nothing is drawn for row_boss; it is only the cue for the boss to move. These are separate
    // ifs, so one step can pass through several phases, and a pop-up gets its first step() right
    // after it opens.
    if (phase == Phase::awaiting_boss && rows[row_boss].shown()) {
        if (battle.boss_obj) battle.boss_obj->move_to_results(panel_corner + result_boss_offset);
        phase = Phase::building;
    }
    if (phase == Phase::building && rows[row_flash].shown()) finish_panel();
    if (phase == Phase::palettes && palette_popup.step()) finish_palettes();
    if (phase == Phase::gap) {
        gap_time += time_delta();
        if (at_least(gap_time, popup_gap)) open_bonus();
    }
    if (phase == Phase::bonus && bonus_popup.step()) finish();
}

void Results::finish_panel() {
    flash->alpha = 1;
    // Without new palettes the pop-ups were never created, so the sequence has to end here.
    if (!victory.unlocks_palettes) return finish();
    phase = Phase::palettes;
    palette_popup.open();
}

// A machine that cannot show CRT mode isn't told of it.
void Results::finish_palettes() {
    // The bonus pop-up is created even when it has nothing to announce, so this test alone decides
    // whether it opens.
    const bool has_bonus = victory.unlocked_character != 0 || (victory.unlocks_crt_mode && crt_shader_compiled());
    if (!has_bonus) return finish();
    phase = Phase::gap;
}

void Results::open_bonus() {
    phase = Phase::bonus;
    if (victory.unlocks_crt_mode) first<game_pause_mgr>()->offer_crt_mode();
    bonus_popup.open();
}

void Results::finish() {
    phase = Phase::complete;
    battle.controlable = true;
}

void Results::draw() {
    draw_result_backdrop();
    if (phase == Phase::unrecorded) return;

    advance_rows();
    // The loop ends before row_flash, which is only a timer for the finished panel.
    for (int row = 0; row < row_flash && rows[row].shown(); ++row) draw_row(row, rows[row].offset());
    // Under the panel once it is whole, when its records could not be kept.
    if (rows[row_flash].shown()) draw_unsaved_notice(unsaved_notice_at);
    stars.rock();
    stars.blink();
    palette_popup.move();
    bonus_popup.move();
}

void Results::advance_rows() {
    for (PanelRow& row : rows) {
        const bool silent_so_far = below(row.slid, row_sound_delay);
        row.advance(time_delta());
        // True only in the call where the slide crosses 5, for example from 4.5 to 5.5, so a row
        // sounds once. The flash row stays silent.
        if (silent_so_far && at_least(row.slid, row_sound_delay) && &row != &rows[row_flash]) {
            play_sound(sd_result_content, 6);
        }
    }
}

void Results::draw_row(int row, Vec offset) const {
    const Vec corner = panel_corner + offset;
    switch (row) {
        case row_frame: draw_result_frame(corner, progress.level_id); break;
        case row_name: draw_name_plate(result_name_plate + offset, boss_data[progress.level_id].name, true, 73); break;
        case row_chain_label: draw_chain_label(offset + Vec{66, 172}); break;
        case row_chain: draw_chain_figure(offset + Vec{69, 172}); break;
        case row_time_label: draw_time_label(offset + Vec{66, 182}); break;
        case row_time: draw_time_figure(offset + Vec{70, 182}); break;
        case row_star1:
        case row_star2:
        // With a star_score of 2, stars 0 and 1 pass true here and star 2 passes false.
        case row_star3: stars.draw_star(row - row_star1, corner, row - row_star1 < victory.star_score); break;
    }
}
