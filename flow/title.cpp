/*
 * Brings the title screen up in stages and keeps it alive. The room starts covered, and a count of
 * true frames first lifts the cover and then opens the menu together with its music. The logo runs
 * beside this on its own state count, from hidden through rising to bobbing, and takes no signal
 * from the menu, so the waits on both sides have to be tuned together.
 */
#include "flow/title.h"

#include "art/flow/title.h"
#include "core/battle_state.h"
#include "core/clock.h"
#include "core/easing.h"
#include "core/layers.h"
#include "core/music.h"
#include "core/palette_list.h"
#include "core/particle_types.h"
#include "core/platform.h"
#include "core/progress.h"
#include "engine/random.h"
#include "flow/lettering.h"

namespace {

constexpr double reveal_time = 20;
constexpr double fade_in_count_max = 45;
constexpr std::string_view pc_version = "1.0.6";
constexpr std::string_view mobile_version = "1.0.26";
constexpr std::string_view makers_notice = "a game by\nthe catchfire team";

enum { logo_state_hidden, logo_state_rising, logo_state_bobbing };

constexpr double logo_wait = 40;
constexpr double rise_height = 60;
constexpr double rise_length = 30;
constexpr double bob_height = 5;

}  // namespace

void game_title::create() {
    game_pause_mgr::create();
    battle.pausable = false;
    progress.chara_id = chara_alex;
    obj_fade->state = pixel_fade_covered;

    const bool touch = platform.show_virtual_button;
    spawn<Instance>({}, touch ? layer::frame2 : layer::frame1).sprite = touch ? s_title_frame_mobile : s_title_frame;
}

void game_title::begin_step() {
    if (is_open()) return;
    fade_in_count += time_delta_true();
    // The flag makes this happen once: the reveal starts just past 20, and the menu follows at 45.
    if (!fade_in_start && above(fade_in_count, reveal_time)) {
        fade_in_start = true;
        obj_fade->state = pixel_fade_revealing;
    }
    if (at_least(fade_in_count, fade_in_count_max)) {
        state = pause_state_open;
        start_bgm(title_track);
    }
}

void game_title::draw() {
    const bool touch = platform.show_virtual_button;
    if (substate != pause_page_main) {
        game_pause_mgr::draw();
    } else if (is_open()) {
        main_page.draw(touch ? Vec{anchor().x + 6, 133} : Vec{anchor().x - 4, 139});
    }

    // In the version's place, which every shape shows.
    const Vec version_at{level_width / 2, touch ? 5 : level_height - 5};
    const std::string version = 'v' + std::string(platform.is_mobile() ? mobile_version : pc_version);
    if (!draw_unsaved_notice(version_at)) draw_small_text(version, version_at, key_color_dark);
    if (!touch) draw_small_text(makers_notice, {level_width / 2, 8}, key_color_dark);
}

void hud_title_logo::create() {
    sprite = s_title_logo;
    alpha = 0;
    orig_y = y;
}

void hud_title_logo::begin_step() {
    animation_speed = time_delta();
}

void hud_title_logo::step() {
    state_update();
    switch (state) {
        case logo_state_hidden:
            if (above(state_count, logo_wait)) state = logo_state_rising;
            // Returning here, where the other cases break, keeps sparkles from flying round a logo
            // that is still invisible.
            return;
        case logo_state_rising: rise(); break;
        case logo_state_bobbing: bob(); break;
    }
    sparkle();
}

void hud_title_logo::rise() {
    alpha = 1;
    // The offset runs from 60 below `orig_y` to 0, overshooting on the way. `state_count` is held
    // at 30 so that the easing isn't read past its end.
    y = orig_y + ease_out_back(std::min(state_count, rise_length), rise_height, -rise_height, rise_length);
    if (elapsed(rise_length)) state = logo_state_bobbing;
}

void hud_title_logo::bob() {
    y = orig_y + bob_height * sin_deg(sin_dir);
    // At 2 degrees a step, one swing takes 180 steps. It starts from 0, where the rise ended, so
    // the logo doesn't jump.
    sin_dir = wrap(sin_dir + 2, 360);
}

void hud_title_logo::sparkle() const {
    // The range widens as frames get shorter, 0 to 4 at a delta of 1 and 0 to 8 at 0.5, which
    // keeps the rate over time about even. A delta of 0 has to leave first, as it is divided by.
    if (time_delta() <= 0 || fx_rng.whole(0, 4 / time_delta()) != 0) return;
    emit(part_sys_front, part_shine_speed, {x + fx_rng.whole(-70, 70), y + fx_rng.whole(-30, 30)});
}
