/*
 * Runs the first level's lessons as a chain of states, with the logic as well as the drawing done
 * in `draw`. Each lesson slides its panel in, adds up the player's progress, and once passed holds
 * the panel for a moment, lifts it away and goes to the gap state. The gap then hands over to
 * `next_state`, which was chosen when the lesson was passed. While the fight isn't running nothing
 * is drawn and no state or timer moves.
 */
#include "flow/tutorial.h"

#include <fmt/core.h>

#include <utility>

#include "art/flow/battle.h"
#include "audio/sounds.h"
#include "core/battle_state.h"
#include "core/easing.h"
#include "core/input_flags.h"
#include "core/layers.h"
#include "core/palette_list.h"
#include "core/pause_menu.h"
#include "core/settings.h"
#include "core/text_queue.h"
#include "core/texts.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "flow/battle/battle_flow.h"
#include "flow/hud/layout.h"
#include "flow/lettering.h"

namespace {

// Lower than any real count, so a plain comparison would pass at once, as 0 >= -1. A lesson with
// this target needs its own test in `passed`.
constexpr int check_box = -1;

struct Lesson {
    std::string_view text_key;
    int target;  // or `check_box`
    double text_x = 12;
    double hold = 12;  // frames that the panel stays once it is done
};

// The order has to follow the step numbers, as `lesson_of` indexes by step less 1: step 3 reads
// entry 2, "tuto3", with a target of 4.
constexpr std::array<Lesson, tutorial_step_break_damage> lessons{{
    {"tuto1", 2, 48},
    {"tuto2", 3, 47},
    {"tuto3", 4},
    {"tuto4", 3, 37},
    {"tuto5", 24},
    {"tuto6", check_box, 12, 5},
    {"tuto7", 3},
}};

constexpr Vec panel_centre{level_width / 2, level_height / 2 - 30};
// On the bottom rim: beside the text, as wide a counter as ours would cover its longest lines.
constexpr Vec badge_offset{40, 22};
constexpr double picture_x = 28;
constexpr double entry_drop = 20;
constexpr double entry_length = 30;
constexpr double settling_time = 20;  // in which a new lesson counts nothing
constexpr double exit_rise = 60;
constexpr double exit_length = 20;
constexpr double gap_length = 45;

bool is_lesson(int step) {
    return step >= tutorial_step_move && step <= tutorial_step_break_damage;
}

const Lesson& lesson_of(int step) {
    return lessons[step - tutorial_step_move];
}

bool fight_is_running() {
    const game_levelclear_mgr* flow = first<game_levelclear_mgr>();
    return battle.pausable && flow && flow->state == round_state_fight;
}

Sprite for_device(Sprite touch, Sprite gamepad, Sprite keyboard) {
    if (platform.is_mobile()) return touch;
    return input.gp >= 0 ? gamepad : keyboard;
}

Sprite picture_of(const hud_tutorial& tutorial, int step) {
    switch (step) {
        case tutorial_step_move: return for_device(s_tutorial_image1, s_tutorial_image1C, s_tutorial_image1B);
        case tutorial_step_shoot: return for_device(s_tutorial_image2, s_tutorial_image3B, s_tutorial_image3);
        case tutorial_step_recharge: return tutorial.friend_look;
        default: return nullptr;
    }
}

void draw_badge(Vec at, int count, int target, bool done) {
    // `done` also picks the subimage, 0 or 1. A finished lesson must not show its counter, which
    // `succeed` has set back to 0.
    if (done || target == check_box) return draw_sprite(s_tutorial_check, done, at);
    draw_sprite(s_tutorial_check2, 0, at);
    draw_small_text(fmt::format("{}/{}", count, target), at, key_color_prim);
}

void draw_instruction(std::string_view text, Vec at) {
    draw_nopixel_text(at, text, {.color = key_color_prim});
}

void draw_panel(const hud_tutorial& tutorial, Vec centre) {
    const Lesson& lesson = lesson_of(tutorial.state);
    draw_sprite(s_tutorial_base, 0, centre);
    draw_badge(centre + badge_offset, tutorial.tutorial_count, lesson.target, tutorial.ok);

    const double line_y = centre.y + 2;
    if (const Sprite picture = picture_of(tutorial, tutorial.state)) {
        // Scales the lesson's own count to the picture's rate: at half of `frames_per_second`, the
        // picture moves on once every two counts.
        draw_sprite(picture, tutorial.state_count * picture->fps / frames_per_second, {picture_x, line_y});
    }
    draw_instruction(text_game(lesson.text_key, settings.lang), {lesson.text_x, line_y});
}

// True for the first press only.
bool first_press(bool pressed, bool& seen) {
    // `seen` is set only when `pressed` is true, since the exchange is skipped otherwise.
    return pressed && !std::exchange(seen, true);
}

int growth(int now, int& before) {
    return now - std::exchange(before, now);
}

}  // namespace

void hud_tutorial::draw() {
    if (!fight_is_running()) return;
    state_update();
    // This runs on every switch, the one into the gap included, so `ok` is already false when the
    // next lesson begins.
    if (is_state_switched) begin_lesson();

    // Taken before `yoffset` is updated, so each frame uses the offset left by the one before.
    // That is how the exit offset gets through: `leave` writes it at the end of the frame, after
    // the entry easing has overwritten it.
    const Vec centre = panel_centre + Vec{0, yoffset};
    yoffset = ease_out_quint(yoffset_time, entry_drop, -entry_drop, entry_length);
    yoffset_time = std::min(yoffset_time + time_delta(), entry_length);

    if (state == tutorial_step_gap) {
        after(gap_length, next_state);
    } else if (is_lesson(state)) {
        draw_panel(*this, centre);
        tutorial_count += progress_this_frame();
        if (!ok && passed()) succeed();
        if (above(flash_time, 0)) draw_sprite(s_tutorial_base, 1, centre);
        count_down(flash_time);
        if (ok) leave();
    }
}

void hud_tutorial::begin_lesson() {
    yoffset = entry_drop;
    yoffset_time = 0;
    ok = false;
    tutorial_count = 0;
    battle.combo = 0;
    if (state == tutorial_step_shoot) inst_hud_power = spawn<hud_tutorial_power>({}, layer::hud2);
}

int hud_tutorial::progress_this_frame() {
    if (pause_menu_open()) return 0;

    // The gain is worked out even before the lesson has settled, and only then dropped. This
    // brings the `pre_` counts up to date, so that whatever the battle had counted before the
    // lesson isn't credited to it. Early presses of left and right are not used up, and can be
    // made again.
    const bool settled = elapsed(settling_time);
    int gain = 0;
    switch (state) {
        case tutorial_step_move:
            gain = first_press(settled && input.is_dpad_left_pressed, left_ok) +
                   first_press(settled && input.is_dpad_right_pressed, right_ok);
            break;
        case tutorial_step_shoot:
        case tutorial_step_break_damage: gain = input.is_select_pressed; break;
        case tutorial_step_deflect: gain = growth(battle.totalchainthislevel, pre_chain); break;
        // Counts 1 for a frame in which the number changed, however large the change.
        case tutorial_step_recharge: gain = growth(battle.get_projectile_count, pre_forcus) != 0; break;
        // The combo can also fall, and a fall must not take progress away.
        case tutorial_step_chain: gain = std::max(growth(battle.combo, pre_combo), 0); break;
    }
    return settled ? gain : 0;
}

bool hud_tutorial::passed() const {
    if (state == tutorial_step_break) return battle.in_break();
    // With the boss gone the last lesson ends whatever its count, rather than waiting for more
    // presses.
    if (state == tutorial_step_break_damage && !battle.boss_alive()) return true;
    return tutorial_count >= lesson_of(state).target;
}

void hud_tutorial::succeed() {
    ok = true;
    flash_time = 4;
    post_ok_time = lesson_of(state).hold;
    yoffset = fadeout_time = 0;
    // The last lesson has to be singled out, as 7 + 1 is a step without an entry in `lessons`.
    next_state = state == tutorial_step_break_damage ? tutorial_step_none : state + 1;
    tutorial_count = 0;
    play_sound(sd_newunlock_ok, 510);

    if (inst_hud_power) inst_hud_power->destroy();
    // The next lesson passes only during a break, so breaks have to be enabled by the time it
    // starts.
    if (state == tutorial_step_chain) battle.break_enabled = true;
}

void hud_tutorial::leave() {
    // First the hold, then the lift, then the gap: with the usual hold of 12 that is about 12 + 20
    // + 45 frames until the next lesson.
    if (above(post_ok_time, 0)) return count_down(post_ok_time);
    yoffset = ease_inout_back(fadeout_time, 0, -exit_rise, exit_length);
    fadeout_time += time_delta();
    if (above(fadeout_time, exit_length)) state = tutorial_step_gap;
}

void hud_tutorial_power::create() {
    sprite = s_tutorial_power;
    move_to({28, power_gauge_top() - 12});
}

void hud_tutorial_power::draw() {
    animation_speed = time_delta();
    draw_sprite(s_tutorial_power_frame, frame, {level_width / 2, power_gauge_top() + 3});
    draw_self();
}
