/*
 * Takes one battle through its states: `step` decides when a state ends, and `draw` shows what
 * belongs to it. `end_fight` splits the path: a win goes through banner and results, a loss
 * through banner and menu, and both go out by `leave_for` unless a watched video leads back into
 * the fight. `battle.controlable` passes between the fight, the panels and the pause menu, so a
 * change to one of them can lock or unlock another. `battle.timer` holds seconds during the fight,
 * and milliseconds from `end_fight` until `resume_fight`.
 */
#include "flow/battle/battle_flow.h"

#include "combat/arena.h"
#include "combat/player.h"
#include "core/ads.h"
#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/camera.h"
#include "core/input_flags.h"
#include "core/layers.h"
#include "core/music.h"
#include "core/pause_menu.h"
#include "core/settings.h"
#include "engine/world.h"
#include "flow/cover_field.h"

namespace {

constexpr double intro_length = 20;
constexpr double reveal_length = 15;
constexpr double ready_length = 10;
constexpr double boss_down_length = 90;
constexpr double leave_length = 35;
constexpr double break_slow_motion = 0.05;
constexpr double continue_protection = 60;
constexpr double ms_per_second = 1000;

// The ad manager lets time run again when the ad closes.
void stand_still_behind_ad() {
    const bool interstitial = ads.admob_interstitial_showed && !ads.admob_interstitial_faled;
    if (interstitial || ads.admob_rewarded_showed) game_clock.time_mod = 0;
    // A failed ad counts for one battle start only; the next start needs a new failure to ignore
    // the shown flag.
    ads.admob_interstitial_faled = false;
}

// While the count lasts, `time_mod` is set to 0.05 in every frame, and to 1 in the frame that uses
// the count up. After that the early return leaves `time_mod` to its other users.
void run_break_slow_motion() {
    if (at_most(battle.cutin_count, 0)) return;
    battle.cutin_count -= time_delta_true();
    game_clock.time_mod = above(battle.cutin_count, 0) ? break_slow_motion : 1;
}

void start_level_music() {
    start_bgm(boss_data[progress.level_id].bgm);
}

}  // namespace

void game_levelclear_mgr::create() {
    stand_still_behind_ad();
    shake.shake_enable = false;
    obj_fade = spawn<hud_pixel_fade>({}, layer::fade);

    battle.timer = 0;
    battle.maxchainthislevel = battle.totalchainthislevel = 0;
    // This reaches only the tiles that exist by now, so they have to be in the room before the
    // manager is created.
    for (o_tile& tile : each<o_tile>()) tile.sprite = boss_art(progress.level_id).tile;

    results.create();
}

void game_levelclear_mgr::step() {
    // The menu owns `time_mod` and `controlable` until it closes, so nothing may be decided behind it.
    if (pause_menu_open()) return;
    state_update();

    switch (state) {
        case round_state_intro:
            if (after(intro_length, round_state_reveal)) reveal();
            break;
        case round_state_reveal:
            after(reveal_length, settings.desable_encounter_screen ? round_state_ready : round_state_cutin);
            break;
        case round_state_cutin:
            if (is_state_switched) shake.shake_enable = true;
            cut_in.step(state_count);
            after(CutIn::length, round_state_ready);
            break;
        case round_state_ready:
            if (above(state_count, ready_length)) state = round_state_fight;
            break;
        case round_state_fight: fight(); break;
        case round_state_boss_down: after(boss_down_length, round_state_victory_banner); break;
        case round_state_victory_banner: after(Banner::length, round_state_results); break;
        case round_state_results: show_results(); break;
        case round_state_gameover_banner: after(Banner::length, round_state_gameover_menu); break;
        case round_state_gameover_menu: offer_game_over_menu(); break;
        case round_state_rewarded_ad: wait_for_video(); break;
        case round_state_continue:
            if (after(continue_countdown_length, round_state_fight)) resume_fight();
            break;
        case round_state_leave:
            if (elapsed(leave_length)) room_exit.leave_for(next_room);
            break;
    }
}

void game_levelclear_mgr::reveal() {
    obj_fade->state = pixel_fade_revealing;
    start_level_music();
    battle.pausable = true;
    battle.get_projectile_count = 0;
    battle.break_enabled = boss_data[progress.level_id].break_enabled;
}

void game_levelclear_mgr::fight() {
    if (is_state_switched) battle.game_start = battle.controlable = true;
    battle.timer += time_delta() / frames_per_second;
    if (!battle.boss_alive() || !battle.player_alive()) end_fight();
    run_break_slow_motion();
}

void game_levelclear_mgr::end_fight() {
    // The boss is looked at first, so a frame in which both sides fall counts as a win.
    won = !battle.boss_alive();
    state = won ? round_state_boss_down : round_state_gameover_banner;
    // The fight can end a second time after a continue, and a used banner already has its letters
    // out, so each ending gets a fresh one.
    banner = Banner(won ? Banner::victory : Banner::game_over);

    battle.game_start = battle.controlable = false;
    battle.timer *= ms_per_second;
    shake.shake_enable = false;
    // `run_break_slow_motion` is called only from `fight`, so a slow motion still going would stay
    // on after the change of state. It is ended here instead.
    if (above(battle.cutin_count, 0)) {
        battle.cutin_count = 0;
        game_clock.time_mod = 1;
    }
}

void game_levelclear_mgr::show_results() {
    if (is_state_switched) results.begin();
    results.step();
    // `end_fight` took `controlable` away, so a press counts only after it has been given back and
    // the results are complete.
    if (!results.complete() || !battle.controlable || !input.is_select_pressed) return;

    battle.pausable = false;
    leave_for(rm_levelselect);
}

void game_levelclear_mgr::offer_game_over_menu() {
    if (is_state_switched) {
        game_over.arm_rows();
        if (!ads.admob_rewarded_loaded) admob_request_rewarded();
    }

    switch (game_over.take_choice()) {
        case GameOverChoice::none: break;
        case GameOverChoice::retry: leave_for(rm_main); break;
        case GameOverChoice::level_select: leave_for(rm_levelselect); break;
        case GameOverChoice::show_ads:
            // Without a loaded video the state stays as it is. `take_choice` has already cleared
            // `controlable`, but `draw` sets it again, so the menu remains usable.
            if (!ads.admob_rewarded_loaded) break;
            state = round_state_rewarded_ad;
            admob_call_rewarded();
            stop_bgm();
            mixer().set_effects_gain(0, 0);
            break;
    }
}

void game_levelclear_mgr::wait_for_video() {
    // The first call comes in the step after `admob_call_rewarded`, so the flag must be up by
    // then, or the wait ends at once.
    if (ads.admob_rewarded_showed) return;

    state = ads.admob_rewarded_watched ? round_state_continue : round_state_gameover_menu;
    start_level_music();
    apply_sound_volume(0.1);
    // `draw` may show the menu before its first step has run. Rows still in place from last time
    // would flash up and give `controlable` back too early, so they are hidden here already.
    game_over.arm_rows();
}

void game_levelclear_mgr::resume_fight() {
    battle.hp = battle.hp_max;
    // Undoes the conversion made in `end_fight`: 42.5 seconds had become 42500, and `fight` goes
    // on adding seconds.
    battle.timer /= ms_per_second;
    battle.damaged_blinking_count = continue_protection;
    player().state = player_state_wait;
}

// A retry lets the track run on into the new battle.
void game_levelclear_mgr::leave_for(RoomId room) {
    // `step` stays in this state for `leave_length` before it changes the room, which gives the
    // fade 35 frames to cover the panel that is still being drawn.
    state = round_state_leave;
    next_room = room;
    obj_fade->state = pixel_fade_covering;
    if (room != rm_main) stop_bgm();
}

void game_levelclear_mgr::draw() {
    // Until the next step, `state_count` is still that of the state before.
    const bool counting = state == state_prev;

    switch (state) {
        case round_state_cutin:
            if (counting) cut_in.draw(state_count);
            break;
        case round_state_victory_banner:
        case round_state_gameover_banner:
            if (counting) banner.draw(state_count);
            break;
        case round_state_results: results.draw(); break;
        case round_state_gameover_menu:
            game_over.draw();
            // Control returns only when the last row, the menu, has come in. A choice that leaves
            // the menu also leaves this case, so it cannot be made twice.
            if (game_over.menu_shown() && !pause_menu_open()) battle.controlable = true;
            break;
        case round_state_leave: won ? results.draw() : game_over.draw(); break;
        case round_state_rewarded_ad: cover_field(); break;
        // The count left over from the state before would give a wrong number, so the first frame
        // uses 0, which shows 3.
        case round_state_continue: draw_continue_countdown(counting ? state_count : 0); break;
    }
}
