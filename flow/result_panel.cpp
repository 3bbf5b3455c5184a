/*
 * Draws the parts of a result panel: title, frame, name plate and stars, plus a flash that plays
 * at intervals. The functions take their position from the caller and keep no state. StarRow does
 * keep some: rock and blink advance it, and draw_star reads it.
 */
#include "flow/result_panel.h"

#include <fmt/core.h>

#include "art/flow/panels.h"
#include "core/clock.h"
#include "core/fonts.h"
#include "core/palette_list.h"
#include "core/rooms.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "flow/lettering.h"

namespace {

constexpr Vec level_label_offset{4, 6};
constexpr Vec first_star_offset{24, 101};
constexpr double star_spacing = 28;
constexpr double blink_length = 6;
constexpr double flash_rest = 120;

// A long name clears the whole top line, rather than leaving stubs of it.
double name_gap(std::string_view name, bool unlocked) {
    const double width = text_width(fo_velvetdrop_mid, name) + (unlocked ? 4 : 8);
    // 70 + 8 = 78 stays as it is, while 71 + 8 = 79 jumps to 87.
    return width >= 79 ? 87 : width;
}

}  // namespace

void draw_screen_title(std::string_view title) {
    draw_sprite(s_levelselect_titleframe, 0, {level_width / 2, 0});
    draw_heading(title, {level_width / 2, 4});
}

void draw_result_frame(Vec corner, int level) {
    draw_sprite(s_result_frame, 0, corner);
    draw_small_text(fmt::format("level-{}", level), corner + level_label_offset, key_color_dark, HAlign::left);
}

void draw_name_plate(Vec at, std::string_view name, bool unlocked, std::optional<double> box_top) {
    const double half_gap = name_gap(name, unlocked) / 2;
    draw_sprite(s_result_bossframe, 0, at, {.color = key_color_dark});
    // Clears a gap in the frame's line before the name is drawn into it. Without box_top it runs
    // from 4 above the point to 5 below.
    draw_rectangle({at.x - half_gap, box_top.value_or(at.y - 4)}, at + Vec{half_gap, 5}, key_color_base);

    TextStyle style{.color = key_color_dark, .halign = HAlign::center, .valign = VAlign::middle};
    draw_text(fo_velvetdrop_mid, name, at + Vec{0, unlocked ? 2.0 : 1.0}, style);
    style.color = color_white;
    // The coloured name goes over the dark one, which sits 2 lower and shows as its shadow. A
    // locked name has just the dark layer, 1 lower.
    if (unlocked) draw_text(fo_velvetdrop_mid_color, name, at, style);
}

void StarRow::draw_star(int index, Vec corner, bool earned) const {
    const Vec at = corner + first_star_offset + Vec{star_spacing * index, 0};
    draw_sprite(earned ? s_result_star : s_result_star_empty, result_star_subimg, at);
    // The counter runs down from 20 to 80, and the last 6 of it show the second face.
    draw_sprite(s_result_star_face, at_most(result_star_face_blink[index], blink_length) ? 1 : 0, at);
}

void StarRow::rock() {
    // One frame index serves the whole row, so the stars rock in step.
    result_star_subimg += 0.25 * time_delta();
    if (at_least(result_star_subimg, s_result_star->frame_count())) result_star_subimg = 0;
}

void StarRow::blink() {
    for (double& left : result_star_face_blink) {
        left -= time_delta();
        if (at_most(left, 0)) left = fx_rng.whole(20, 80);
    }
}

void hud_result_flash::create() {
    sprite = s_result_flash;
    alpha = 0;
    blend = key_color_prim;
    animation_speed = 0;
}

void hud_result_flash::step() {
    // Nothing plays until alpha is exactly 1, and create leaves it at 0. The wait also stands
    // still until then.
    const bool running = alpha == 1;
    animation_speed = running && at_most(count, 0) ? time_delta() : 0;
    if (running) count_down(count);
}

void hud_result_flash::animation_end() {
    frame = 0;
    animation_speed = 0;
    // Rests on the first frame for 120 before step starts the animation again.
    count = flash_rest;
}
