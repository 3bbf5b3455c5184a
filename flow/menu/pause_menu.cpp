/*
 * Runs the menu as a small state machine: closed, open on one of its pages, or leaving for another
 * room. While it is open, the current page reads the input and answers with the page to be on, or
 * with an item that act_on carries out. Opening takes the clock and the player's control, and
 * closing gives both back. Leaving covers the screen first and changes room after the fade.
 */
#include "flow/menu/pause_menu.h"

#include "art/flow/panels.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/clock.h"
#include "core/input_flags.h"
#include "core/layers.h"
#include "core/music.h"
#include "core/platform.h"
#include "core/save.h"
#include "core/text_queue.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/surface.h"
#include "engine/world.h"
#include "flow/cover_field.h"
#include "flow/lettering.h"
#include "flow/menu/page.h"
#include "services/services.h"

namespace {

constexpr Vec resting_anchor{level_width / 2, 75};
constexpr double touch_zone_top = 40;
constexpr double touch_zone_bottom = 195;
constexpr double fadeout_length = 35;

bool on_title() {
    return current_room() == rm_title;
}

bool field_was_touched() {
    return std::ranges::any_of(devices.touches, [](const Touch& touch) {
        if (!touch.contact.pressed) return false;
        // Touches are compared in room coordinates, so the zone is the same whatever the size of
        // the window. Holding a finger down doesn't count, just the press.
        const double y = window_to_room(touch.position).y;
        return at_least(y, touch_zone_top) && at_most(y, touch_zone_bottom);
    });
}

bool pause_requested() {
    if (!battle.pausable) return false;
    if (!platform.is_mobile()) return input.is_start_pressed;
    // On mobile, a touch or start before the battle begins must not open the menu.
    if (current_room() == rm_main && !battle.game_start) return false;
    return input.is_start_pressed || field_was_touched();
}

void show_achievements() {
    if (platform.platform_id == platform_id_android) services.play_games->show_achievements();
    if (platform.platform_id == platform_id_ios) services.game_center->show_achievements();
}

}  // namespace

void game_pause_mgr::create() {
    obj_fade = spawn<hud_pixel_fade>({}, layer::pause - 10);
    obj_fade->state = pixel_fade_shown;
    palette_page.list_palettes();
}

void game_pause_mgr::step() {
    // Held every step, since the Break cut-in and a closing ad write the clock too.
    if (is_open() && !on_title()) game_clock.time_mod = 0;

    switch (state) {
        case pause_state_closed:
            if (pause_requested()) open();
            break;
        case pause_state_open: step_open(); break;
        case pause_state_leaving: step_leaving(); break;
    }
}

void game_pause_mgr::open() {
    state = pause_state_open;
    substate = pause_page_main;
    main_page.select_pos = 0;
    game_clock.time_mod = 0;
    // Remembers the value rather than assuming true, so that a menu opened while the player had no
    // control doesn't grant it on closing.
    is_controlable = battle.controlable;
    battle.controlable = false;
    play_selected();
}

void game_pause_mgr::close() {
    state = pause_state_closed;
    game_clock.time_mod = 1;
    // Control returns a step later, so that the closing press doesn't also shoot.
    set_alarm(0, 1);
    play_selected();
}

void game_pause_mgr::alarm(int) {
    battle.controlable = is_controlable;
}

void game_pause_mgr::step_open() {
    // Repeated on each open step, so that a write from elsewhere can't hand control back under the
    // menu.
    battle.controlable = false;
    // Start goes before the page's own step, so a select press in the same step is dropped.
    if (input.is_start_pressed) return step_back();

    switch (substate) {
        case pause_page_main:
            if (const auto item = main_page.step()) act_on(*item);
            break;
        case pause_page_palette: turn_to(palette_page.step()); break;
        case pause_page_option: turn_to(option_page.step()); break;
        case pause_page_language: turn_to(language_page.step()); break;
        case pause_page_credit: turn_to(credit_page.step()); break;
    }
}

// Goes up one level, and closes the menu from the main page. The title's menu has nothing to
// resume, so there start does nothing on that page.
void game_pause_mgr::step_back() {
    if (substate != pause_page_main) {
        save_game();
        turn_to(substate == pause_page_language ? pause_page_option : pause_page_main);
    } else if (!on_title()) {
        close();
    }
}

void game_pause_mgr::turn_to(PausePage page) {
    // Pages return themselves to stay put, so this must come first: without it the click would
    // sound in each step.
    if (page == substate) return;
    if (page == pause_page_palette) palette_page.open();
    if (page == pause_page_language) language_page.open();
    // The option page starts at the top when entered from the main one, but keeps its cursor on
    // the way back from the language page.
    if (page == pause_page_option && substate == pause_page_main) option_page.open();
    substate = page;
    play_selected();
}

void game_pause_mgr::act_on(PauseItem item) {
    const int room = current_room();
    switch (item) {
        case pause_item_resume:
            close();
            save_game();
            break;
        case pause_item_retry: leave_for(rm_main, true); break;
        // Music plays on if the current room is the title or the level select itself, and stops
        // when leaving a battle.
        case pause_item_level_select: leave_for(rm_levelselect, on_title() || room == rm_levelselect); break;
        case pause_item_to_title: leave_for(rm_title, false); break;
        case pause_item_high_score_mode: leave_for(rm_highscore, on_title() || room == rm_highscore); break;
        case pause_item_palette: turn_to(pause_page_palette); break;
        case pause_item_option: turn_to(pause_page_option); break;
        case pause_item_credit: turn_to(pause_page_credit); break;
        case pause_item_achievements: show_achievements(); break;
        case pause_item_exit_game:
            save_game();
            request_quit();
            break;
    }
}

// Only starts the departure. The state is still not closed, so the menu stays drawn and step keeps
// the clock stopped outside the title.
void game_pause_mgr::leave_for(RoomId room, bool keep_music) {
    state = pause_state_leaving;
    next_room = room;
    obj_fade->state = pixel_fade_covering;
    play_selected();
    if (!keep_music) stop_bgm();
}

void game_pause_mgr::step_leaving() {
    fadeout_count += time_delta_true();
    // The count must pass 35, which takes 36 steps at a delta of 1. From then on the exit is asked
    // in each step until it agrees, and the clock runs again just then. This comes after step has
    // set the clock to 0, so the 1 isn't overwritten.
    if (above(fadeout_count, fadeout_length) && exit.leave_for(next_room)) game_clock.time_mod = 1;
}

Vec game_pause_mgr::anchor() {
    // Taking the jitter away cancels the camera's shake, which would otherwise move the menu.
    return resting_anchor - camera_jitter();
}

void game_pause_mgr::draw() {
    if (!is_open()) return;
    // A named object, so that it lasts until the end of draw and spans the heading and the pages
    // alike.
    const MenuLettering in_menu;
    cover_field();
    if (!on_title()) {
        draw_sprite(s_pause_titleframe, 0, anchor());
        draw_heading("-pause-", anchor());
    }

    switch (substate) {
        case pause_page_main: main_page.draw(anchor()); break;
        case pause_page_palette: palette_page.draw(anchor()); break;
        case pause_page_option: option_page.draw(anchor()); break;
        case pause_page_language: language_page.draw(anchor()); break;
        case pause_page_credit: credit_page.draw(anchor()); break;
    }
}
