/*
 * Draws the boss's bar, the power gauge and the chain gauge from the values in battle, and eases
 * what they show towards those values. The boss's bar keeps its state in battle.boss_gauge, while
 * the other two keep theirs in their own objects. Bars are built in layers, from the border and
 * the empty bed to the fill and the marks or corners on top, so the order of the drawing calls
 * matters. An extra call in a frame would speed up the animation.
 */
#include "flow/hud/gauges.h"

#include "art/flow/hud.h"
#include "core/boss_data.h"
#include "core/clock.h"
#include "core/easing.h"
#include "core/fonts.h"
#include "engine/draw.h"
#include "flow/hud/layout.h"

namespace {

constexpr double gauge_left = 16;
constexpr double gauge_width = 111;
constexpr double gauge_height = 7;
constexpr double boss_bar_top = 5;
constexpr double low_blink_period = 12;

// Halves the way that is left.
void chase(double& shown, double value) {
    const double difference = value - shown;
    // A gap of 40 shrinks to 20, then to 10. The snap at 0.1 ends the chase, which halving alone
    // would drag out.
    shown = at_most(std::abs(difference), 0.1) ? value : shown + difference / 2;
}

void draw_bar(Vec corner, double width, Color color) {
    // Both corners are painted, so a height of 7 covers 8 rows of pixels.
    draw_rectangle(corner, corner + Vec{width, gauge_height}, color);
}

// Once its wait is over, by a hundredth of the full bar a frame.
void move_trailing_bar(BossGauge& gauge) {
    if (above(gauge.boss_gauge_damaged_count, 0)) gauge.boss_gauge_damaged_count -= time_delta_true();
    // Tested again because the line above may just have ended the wait; the bar then moves in this
    // same frame.
    if (above(gauge.boss_gauge_damaged_count, 0)) return;

    const double reach = battle.boss_hp_max / 100 * time_delta_true();
    double& trail = gauge.boss_gauge_damaged_progress;
    // Goes towards the health by at most reach and stops on it, in either direction. With a reach
    // of 5, a trail of 300 goes to 295 if the health is 200, but to 298 if it is 298.
    trail = std::clamp(gauge.boss_gauge_progress, trail - reach, trail + reach);
}

// The factor on the bar's width, which a hit stretches and a spring pulls back.
double advance_pop(BossGauge& gauge) {
    if (above(gauge.surf_boss_hp_time, gauge.surf_boss_hp_time_max)) return 1;
    // Runs from surf_boss_hp_sclmax to 1: with 1.2 the change is -0.2. A time of 0 is the start of
    // the stretch.
    const double scale = ease_out_elastic(gauge.surf_boss_hp_time, gauge.surf_boss_hp_sclmax,
                                          1 - gauge.surf_boss_hp_sclmax, gauge.surf_boss_hp_time_max);
    gauge.surf_boss_hp_time += time_delta();
    return scale;
}

void draw_boss_bar_frame(Vec corner, double width) {
    const Vec opposite = corner + Vec{width, gauge_height + 2};
    // Three overlapping boxes, each narrower and taller than the last, leave the outermost corners
    // free and so make a rounded border.
    draw_rectangle(corner - Vec{2, 0}, opposite + Vec{2, 0}, key_color_base);
    draw_rectangle(corner - Vec{1, 1}, opposite + Vec{1, 1}, key_color_base);
    draw_rectangle(corner - Vec{0, 2}, opposite + Vec{0, 2}, key_color_base);
    draw_bar(corner, width, key_color_dark);
}

void draw_boss_health(Vec corner, double width, double health, Color color, double wave_frame) {
    if (at_most(health, 0)) return;
    const double filled = width * health / battle.boss_hp_max;
    draw_bar(corner, filled, color);
    // A full bar has no edge inside it, so it gets no wave.
    if (at_least(health, battle.boss_hp_max)) return;
    draw_sprite(s_gauge_wave_white, wave_frame, corner + Vec{filled, 0}, {.color = color});
    draw_sprite(s_forcusbar2_over_right, 0, corner + Vec{width, 0});
}

void round_off_corners(Vec corner, double width) {
    for (const Vec offset : {Vec{}, Vec{width, 0}, Vec{0, gauge_height}, Vec{width, gauge_height}}) {
        draw_rectangle(corner + offset, corner + offset, key_color_base);
    }
}

void draw_shot_marks(double top) {
    constexpr SpriteStyle in_base{.color = key_color_base};
    // The tolerance keeps a quotient such as 2.9999999999 from being cut to 2. A maximum of 100 at
    // a cost of 25 gives 4 shots, with 3 marks between them.
    const int shots = static_cast<int>(battle.forcus_point_max / battle.shot_cost + tolerance);
    for (int mark = 0; mark < shots - 1; ++mark) {
        const double step = gauge_width / shots;
        const double x = std::floor(gauge_left + step) + mark * step;
        draw_sprite(s_gui_gauge_line, 0, {x, top}, in_base);
        draw_rectangle({x - 3, top + 9}, {x + 1, top + 9}, key_color_base);
    }
    draw_sprite(s_gui_gauge_line, 1, {gauge_left - 1, top}, in_base);
    draw_sprite(s_gui_gauge_line, 2, {gauge_left + gauge_width + 2, top}, in_base);
}

}  // namespace

void draw_boss_bar(double wave_frame) {
    BossGauge& gauge = battle.boss_gauge;
    gauge.boss_gauge_progress = battle.boss_hp;
    // Compared before the trailing bar moves, so that bar is still drawn in the frame where it
    // catches up.
    const bool damaged = !about_equal(gauge.boss_gauge_damaged_progress, gauge.boss_gauge_progress);
    move_trailing_bar(gauge);

    const double width = gauge_width * advance_pop(gauge);
    const Vec corner{(level_width - width) / 2, boss_bar_top};
    draw_boss_bar_frame(corner, width);
    // The trailing bar goes first; the health then covers all of it but the part just lost.
    if (damaged) draw_boss_health(corner, width, gauge.boss_gauge_damaged_progress, key_color_prim, wave_frame);
    draw_boss_health(corner, width, gauge.boss_gauge_progress, key_color_scnd, wave_frame);
    // Has to follow the fills, which would paint over the corner pixels.
    round_off_corners(corner, width);

    draw_text(fo_velvetdrop_small_color, boss_data[progress.level_id].name, {level_width / 2, 8},
              {.halign = HAlign::center, .valign = VAlign::bottom, .outlined = true});
}

void PowerGauge::draw() {
    chase(forcus_gauge_progress, battle.forcus_point);
    const bool low = below(forcus_gauge_progress, battle.shot_cost);
    // The blink count ages only while the gauge is low, because && skips the call otherwise. In
    // the off half draw_fill() is skipped too, so the wave stands still.
    const bool off = low && blinked_off();

    const Vec corner{gauge_left, power_gauge_top()};
    draw_sprite(s_forcusbar2, 0, corner);
    draw_bar(corner, gauge_width, off ? key_color_base : key_color_dark);
    if (!off) draw_fill(low);
    draw_shot_marks(corner.y);
}

bool PowerGauge::blinked_off() {
    const bool off = at_most(gauge_blink_count, low_blink_period / 2);
    if (at_most(gauge_blink_count, 0)) gauge_blink_count = low_blink_period;
    gauge_blink_count -= time_delta();
    return off;
}

void PowerGauge::draw_fill(bool low) {
    const Vec corner{gauge_left, power_gauge_top()};
    const Color color = low ? key_color_scnd : key_color_prim;
    const double share = std::clamp(forcus_gauge_progress / battle.forcus_point_max, 0.0, 1.0);
    // Whole pixels only: a half-full gauge gives 55.5 and so 55. The tolerance keeps a full one at
    // 111.
    const double filled = std::floor(gauge_width * share + tolerance);
    if (above(forcus_gauge_progress, 0)) {
        draw_bar(corner, filled, color);
        if (filled < gauge_width)
            draw_sprite(s_gauge_wave_white, gauge_image_index, corner + Vec{filled, 0}, {.color = color});
    }

    gauge_image_index += 0.5 * time_delta();
    if (at_least(gauge_image_index, s_gauge_wave_white->frame_count())) gauge_image_index = 0;
}

void ChainGauge::follow() {
    if (progress.chara_id == chara_king) {
        // For this character the bar copies the power gauge's fill without easing: half the power
        // gives half of chain_combo_max.
        scr_chain_high = chain_combo_max * battle.power_fill();
    } else {
        chase(scr_chain_high, battle.chain_combo);
    }
}

void ChainGauge::draw() const {
    const Vec corner{gauge_left, power_gauge_top() - 4};
    draw_groove(corner, gauge_width);
    if (at_most(scr_chain_high, 0)) return;
    draw_rectangle(corner, corner + Vec{gauge_width * scr_chain_high / chain_combo_max, 1},
                   battle.in_break() ? key_color_prim : key_color_dark);
}

void draw_groove(Vec corner, double width) {
    const Vec opposite = corner + Vec{width, 1};
    draw_rectangle(corner - Vec{2, 1}, opposite + Vec{2, 1}, key_color_base);
    draw_rectangle(corner - Vec{1, 2}, opposite + Vec{1, 2}, key_color_base);
    draw_rectangle(corner, opposite, key_color_drkr);
}
