/*
 * Leads the player from the row of levels through the choice of a character to the battle room,
 * one state at a time. On creation the records are turned into newly opened levels, a popup is
 * prepared for them, and the progress is saved. `step()` decides when a state ends, while the
 * panel's slide and the popup's movement advance in `draw()`. `battle.controlable` holds back
 * input until the popup is gone, and `battle.pausable` is switched off while a pick plays out.
 */
#include "flow/levelselect/level_select.h"

#include "audio/sounds.h"
#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/input_flags.h"
#include "core/layers.h"
#include "core/music.h"
#include "core/save.h"
#include "engine/world.h"
#include "flow/levelselect/browsing.h"
#include "flow/levelselect/catch_up.h"
#include "flow/levelselect/level_strip.h"
#include "flow/levelselect/level_unlocks.h"

namespace {

constexpr double intro_length = 5;
constexpr double wipe_length = 25;
constexpr double level_picked_length = 29;
constexpr double chara_picked_length = 45;
constexpr double popup_rise_length = 33;
constexpr double arrow_reach = 69;

void resume_music() {
    if (!start_bgm(levelselect_track) || music.levelselect_bgm_pos <= 0) return;
    mixer().set_position(music.bgm, music.levelselect_bgm_pos);
    apply_music_volume(2000);
}

}  // namespace

void game_levelselect_mgr::create() {
    battle.controlable = false;
    new_levels = unlock_levels();
    cleared = !progress.cleared_saved && count_cleared_levels() == level_count;
    // Set at once and saved below, so that the announcement is made on one visit only.
    if (cleared) progress.cleared_saved = true;

    // Needs `new_levels` and `cleared`, which are worked out above.
    prepare_popup();
    obj_fade = spawn<hud_pixel_fade>({}, layer::fade);
    panel.create(depth);
    characters.create();

    // Goes before the save because it can change `progress` too.
    catch_up_with_platform();
    save_game();
}

void game_levelselect_mgr::prepare_popup() {
    hud_draw_unlock& widget = popup.create(layer::hud5 - 10, popup_rise_length);
    for (const int level : new_levels) widget.unlock_palette_name.emplace_back(boss_data[level].name);
    if (cleared) widget.announce_game_cleared();
}

void game_levelselect_mgr::step() {
    state_update();
    switch (state) {
        case levelselect_state_intro:
            if (elapsed(intro_length)) reveal();
            break;
        case levelselect_state_reveal:
            if (elapsed(wipe_length)) begin_browsing();
            break;
        case levelselect_state_browse: browse(); break;
        case levelselect_state_level_picked: step_level_picked(); break;
        case levelselect_state_chara_select: choose_character(); break;
        case levelselect_state_chara_picked:
            if (elapsed(chara_picked_length)) leave();
            break;
        case levelselect_state_leave:
            if (elapsed(wipe_length)) room_goto(rm_main);
            break;
    }
}

void game_levelselect_mgr::reveal() {
    state = levelselect_state_reveal;
    obj_fade->state = pixel_fade_revealing;
    battle.pausable = true;
}

void game_levelselect_mgr::begin_browsing() {
    state = levelselect_state_browse;
    // Only the first of the new levels is visited; the popup names them all.
    if (!new_levels.empty()) panel.slide_to(new_levels.front());
    if (!new_levels.empty() || cleared) {
        popup.open();
    } else {
        battle.controlable = true;
    }
    resume_music();
}

void game_levelselect_mgr::browse() {
    if (popup.is_open() || popup.is_closing()) {
        // While the popup is open or closing it takes the whole step, so the press that dismisses
        // it cannot also move the row or pick a level.
        if (popup.step()) battle.controlable = true;
        return;
    }
    if (!battle.controlable) return;

    // Counts from the target and not from the level on show, so quick presses add up even in the
    // middle of a slide.
    if (const int direction = sideways_move(panel.select_pos, 1, level_count)) {
        panel.slide_to(panel.select_pos + direction);
        play_sound(sd_levelselect, 1);
    }
    // The panel's offset changes only in `draw()`, so a direction and select pressed together at
    // rest pick the level just moved to.
    if (input.is_select_pressed && panel.nearly_at_rest()) pick_level();
}

// Early in a slide the panel still shows the level it is leaving. The one it is heading for is the one to be played.
void game_levelselect_mgr::pick_level() {
    if (!level_is_open(panel.select_pos)) {
        play_sound(sd_nope, 1);
        return;
    }
    // A slide under way goes on in this state, because `draw()` still advances it. Its two phases
    // take 20 frames at most and the state lasts 29, so `progress.level_id` has reached the picked
    // level before the choice of a character reads it. Keep this state longer than a whole slide.
    state = levelselect_state_level_picked;
    battle.pausable = false;
    play_sound(sd_levelselected_2, 1);
}

void game_levelselect_mgr::step_level_picked() {
    panel.step_picked(state_count);
    if (!elapsed(level_picked_length)) return;
    state = levelselect_state_chara_select;
    battle.pausable = true;
    panel.hide_widgets();
    characters.open();
}

void game_levelselect_mgr::choose_character() {
    if (!battle.controlable || !characters.step()) return;
    state = levelselect_state_chara_picked;
    battle.pausable = false;
}

void game_levelselect_mgr::leave() {
    state = levelselect_state_leave;
    obj_fade->state = pixel_fade_covering;
    // A battle with the same track lets the music play on. Otherwise the position has to be read
    // before the music is stopped, for `resume_music()` to return to on the next visit.
    if (boss_data[progress.level_id].bgm == levelselect_track) return;
    music.levelselect_bgm_pos = mixer().position(music.bgm);
    stop_bgm();
}

void game_levelselect_mgr::draw() {
    // This and the tests below compare states by their numbers, so the enum must stay in the order
    // of play.
    if (state >= levelselect_state_chara_select) return characters.draw(state == levelselect_state_chara_select);

    popup.move();
    panel.advance_slide();
    if (state <= levelselect_state_browse) draw_level_strip(panel.select_pos, panel.strip_scroll());
    panel.draw();
    if (state == levelselect_state_browse) {
        draw_browse_arrows(level_panel_corner + result_panel_size * 0.5, arrow_reach, panel.select_pos, 1, level_count);
    }
}
