/*
 * Shows the records of one level, slides to the next and plays the effects of a pick. `slide_to()`
 * only sets the target, `select_pos`; `advance_slide()` moves the panel out, and at the turning
 * point `load_level()` brings `progress.level_id` up to the target before the panel comes back.
 * Between those moments the two differ, and `draw()` goes by `level_id`, the level still on show.
 * The portrait and the flash are instances that draw themselves, so `draw()` has to move them
 * along with the panel.
 */
#include "flow/levelselect/level_panel.h"

#include "art/flow/panels.h"
#include "core/backdrop.h"
#include "core/boss_data.h"
#include "core/camera.h"
#include "core/clock.h"
#include "core/easing.h"
#include "core/layers.h"
#include "core/palette.h"
#include "core/particle_types.h"
#include "core/settings.h"
#include "core/texts.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "engine/surface.h"
#include "flow/lettering.h"

namespace {

constexpr Shader sh_single_color{"sh_single_color"};

constexpr double result_xoff_max = 60;
constexpr double result_xoff_duration = 10;
constexpr double pick_rise = 20;
constexpr double pick_rise_delay = 7;
constexpr double pick_rise_length = 17;
constexpr double burst_delay = 3;

// From the panel's corner.
constexpr Vec chain_row{46, 122};  // where the label ends
constexpr Vec time_row{46, 132};
constexpr Vec locked_offset{52, 101};

// Worded as on the results panel, "chain : 24", so that the two colons stand one above the other. An empty value is
// shown as a dash.
void draw_record(std::string_view label_key, std::string_view value, Vec at) {
    draw_small_text(std::string(text_game(label_key, settings.lang)) + " :", at, key_color_dark, HAlign::right);
    draw_small_text(value.empty() ? "-" : value, at + Vec{4, 0}, value.empty() ? key_color_dark : key_color_prim,
                    HAlign::left);
}

// How far to lower a portrait so that its painted part is centred: a tall boss has its origin well below its middle.
double centring_drop(Sprite portrait) {
    if (!portrait) return 0;
    const SpriteFrame& picture = portrait->frames.front();
    const int middle_row = picture.height / 2;
    // The origin's row within the painted part, less its middle row. With the origin at 60, 4
    // empty rows on top and a painted height of 80, the drop is 60 - 4 - 40 = 16.
    return portrait->origin_y - picture.offset_y - middle_row;
}

void throw_stars(Vec from) {
    for (int i = 0; i < 5; ++i) {
        emit(part_sys_fade, part_spinstar_s, {from.x + fx_rng.whole(-3, 3), from.y + fx_rng.whole(-2, 2)});
    }
}

}  // namespace

void hud_boss_img::step() {
    animation_speed = time_delta();
}

void hud_boss_img::draw() {
    if (unlocked) return draw_self();
    const UseShader silhouette(sh_single_color);
    silhouette.set("DrawColor", {1.0 * key_color_dark.r, 1.0 * key_color_dark.g, 1.0 * key_color_dark.b});
    draw_self();
}

void LevelPanel::create(int depth) {
    select_pos = progress.level_id;
    result_flash_obj = spawn<hud_result_flash>(level_panel_corner + result_flash_offset, layer::hud2);
    result_flash_obj->alpha = 1;
    boss_img_obj = spawn<hud_boss_img>(level_panel_corner + result_boss_offset, depth - 1);
    load_level();
}

// Makes the target the current level, for the rest of the game as well as for the panel. The
// palette is not changed here; `advance_slide()` does that at the turning point.
void LevelPanel::load_level() {
    progress.level_id = select_pos;
    boss_img_obj->sprite = boss_art(select_pos).portrait;
    boss_img_obj->unlocked = level_is_open(select_pos);
    if (Backdrop* pattern = first<Backdrop>()) pattern->sprite = boss_art(select_pos).pattern;
}

// The clock runs on, so that quick presses pass each level in less than a whole slide.
void LevelPanel::slide_to(int level) {
    // A press while the panel is leaving loads the level that was due next, so that it is still
    // seen. Six frames into a slide from 3 to 4, a press for 5 shows 4 at once, and it leaves
    // within the 4 frames that remain.
    if (sub_state == panel_slide_out) load_level();
    // A jump over several levels still gives 1 or -1. A slide to the current level gives 0: the
    // panel stays in place, but the two phases run and the level is loaded again.
    result_move_dir = static_cast<int>(sign(level - select_pos));
    select_pos = level;
    sub_state = panel_slide_out;
}

void LevelPanel::advance_slide() {
    if (sub_state == panel_slide_none) return;
    const bool leaving = sub_state == panel_slide_out;
    // Moving right, the panel goes from 0 to -60, then enters from 60 and returns to 0.
    const double reach = result_xoff_max * result_move_dir;
    result_xoff = leaving ? ease_in_cubic(result_xoff_time, 0, -reach, result_xoff_duration)
                          : ease_out_cubic(result_xoff_time, reach, -reach, result_xoff_duration);
    result_xoff_time += time_delta();
    if (below(result_xoff_time, result_xoff_duration)) return;

    result_xoff_time = 0;
    sub_state = leaving ? panel_slide_in : panel_slide_none;
    if (leaving) {
        load_level();
        set_level_palette(select_pos);
        change_color_palette();
    } else {
        // The last eased value was taken just before the end of the curve, so a small remainder
        // has to be cleared.
        result_xoff = 0;
    }
}

bool LevelPanel::nearly_at_rest() const {
    // True near both ends of a slide. At 4 frames out the cubic curve has moved the panel 3.84,
    // which passes; at 5 frames it is 7.5, which does not.
    return at_most(std::abs(result_xoff), 5);
}

double LevelPanel::strip_scroll() const {
    // The level before the move is taken to be one step back from the target. Within a floor the
    // strip stands still while the panel slides.
    return floor_of(select_pos) != floor_of(select_pos - result_move_dir) ? result_xoff : 0;
}

void LevelPanel::step_picked(double time) {
    result_yoff2 = ease_out_circ(selectedmove_count, 0, -pick_rise, pick_rise_length);
    // The rise waits 7 frames and takes 17, which ends it at about 24, within the 29 frames that
    // the level select screen allows for this state.
    if (above(time, pick_rise_delay))
        selectedmove_count = std::min(selectedmove_count + time_delta(), pick_rise_length);
    // The flag lets the burst happen once, although the time stays above the delay from then on.
    if (above(time, burst_delay) && !selectedmove_flash_start) burst();
}

// Stars fly from two opposite corners.
void LevelPanel::burst() {
    selectedmove_flash_start = true;
    selectedmove_flash_count = 2;
    hit_stop(0.25, 2);
    shake.shakey = 7;
    const bool from_top_left = fx_rng.one_in(2);
    throw_stars({from_top_left ? 20.0 : 126.0, 62});
    throw_stars({from_top_left ? 126.0 : 20.0, 200});
}

void LevelPanel::hide_widgets() {
    // The widgets would go on drawing themselves after the owner stops calling `draw()`, so they
    // are made transparent.
    boss_img_obj->alpha = 0;
    result_flash_obj->alpha = 0;
}

void LevelPanel::draw() {
    const Vec corner = level_panel_corner + Vec{result_xoff, result_yoff2};
    result_flash_obj->move_to(corner + result_flash_offset);
    boss_img_obj->move_to(corner + result_boss_offset + Vec{0, centring_drop(boss_img_obj->sprite)});

    const int level = progress.level_id;
    const bool unlocked = level_is_open(level);
    draw_result_frame(corner, level);
    draw_name_plate(corner + name_plate_offset, unlocked ? boss_data[level].name : "???", unlocked);
    if (unlocked) {
        draw_records(corner);
    } else {
        draw_small_text("locked", corner + locked_offset, key_color_dark);
    }
    stars.rock();
    if (above(selectedmove_flash_count, 0)) draw_flash(corner);
}

void LevelPanel::draw_records(Vec corner) {
    const int level = progress.level_id;
    for (int star = 0; star < max_stars; ++star) stars.draw_star(star, corner, star < recorded_stars(level));
    stars.blink();

    const int chain = progress.resultdata_maxchain[boss_data[level].uniq_id];
    const std::string time = ms_to_time(progress.resultdata_time[boss_data[level].uniq_id]);
    // A negative chain means that there is no result, while 0 is a real one and is shown.
    draw_record("maxchain", chain < 0 ? "" : std::to_string(chain), corner + chain_row);
    // Compared as text, so whatever would read as zero becomes a dash.
    draw_record("time", time == ms_to_time(0) ? "" : time, corner + time_row);
}

void LevelPanel::draw_flash(Vec corner) {
    draw_sprite(s_result_frame_flash, 0, corner);
    result_flash_obj->count = 0;
    result_flash_obj->frame = 7;
    selectedmove_flash_count -= time_delta();
    // The portrait is hidden during the flash and returns in the draw that uses it up. With 2
    // frames to go, the first draw hides it and the second shows it again.
    boss_img_obj->alpha = above(selectedmove_flash_count, 0) ? 0 : 1;
}
