/*
 * Draws the word of a Break, either rising through a spotlight on the player or waving just above
 * the power gauge. battle.cutin_count runs the cut-in: while it is above 0 the rising word is
 * drawn, and the gauge's word waits until it has run out. Both words share one colour and one
 * wave, which advance only while break_is_showing(). Drawing also ages this state, so a second
 * draw() in a frame would speed it up.
 */
#include "flow/hud/break_display.h"

#include "combat/chain.h"
#include "combat/player.h"
#include "core/battle_state.h"
#include "core/easing.h"
#include "core/fonts.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "flow/hud/layout.h"

namespace {

constexpr std::string_view word = "break!";
constexpr int ray_count = 5;
constexpr double ray_half_angle = 12.5;
constexpr double ray_growth_time = 10;

void draw_spotlight(const o_player& hero) {
    // Time since the cut-in began, clamped so that the easings stay inside their range.
    const double time = std::clamp(cutin_count_max - battle.cutin_count, 0.0, cutin_count_max);
    const Vec at = hero.position();
    // The circle shrinks from a radius of 90 to 32.
    draw_circle(at, ease_out_quint(time, 90, -58, cutin_count_max), key_color_prim);

    const double turn = ease_out_circ(time, 0, 120, cutin_count_max);
    const double reach = ease_in_circ(std::min(time, ray_growth_time), 50, level_height - 50, ray_growth_time);
    for (int ray = 0; ray < ray_count; ++ray) {
        // Five rays stand 72 degrees apart, and each is 25 degrees wide.
        const double angle = turn + ray * 360.0 / ray_count;
        draw_triangle(at, at + along(angle - ray_half_angle, reach), at + along(angle + ray_half_angle, reach),
                      key_color_prim);
    }
    // Drawn last, or the circle and the rays would cover the hero.
    draw_sprite(hero.sprite, hero.frame, at);
}

// Comes up from below, lingers at `anchor` at half time, and leaves upward.
double rising_word_y(double anchor) {
    constexpr double half = cutin_count_max / 2;
    constexpr double travel = 60;
    const double left = battle.cutin_count;
    // The count runs down, so both easings play backwards: the word starts at anchor + 60, reaches
    // the anchor at half time and ends at anchor - 60.
    return at_least(left, half) ? ease_in_quint(left - half, anchor, travel, half)
                                : ease_out_quint(left, anchor - travel, travel, half);
}

}  // namespace

void BreakDisplay::draw() {
    const bool cutting_in = above(battle.cutin_count, 0);
    if (break_is_showing()) {
        if (!cutting_in) draw_word(fo_velvetdrop_small, {57, power_gauge_top() - 7}, {6, 45, 3});
        animate_word();
    }
    if (!cutting_in) return;

    const o_player& hero = player();
    if (spotlight_is_on()) draw_spotlight(hero);
    draw_word(fo_velvetdrop_mid_outline, {hero.x - 30, rising_word_y(hero.y - 28)}, {12, 12, 4});
}

void BreakDisplay::draw_word(const SpriteFont& font, Vec first_letter, Wave wave) const {
    for (int index = 0; index < std::ssize(word); ++index) {
        // With a wave of {6, 45, 3} and a phase of 0, letter 2 stands 12 pixels to the right and 3
        // pixels down.
        const Vec offset{wave.spacing * index,
                         wave.height * sin_deg(chainhigh_text_yoff_circ + wave.phase_step * index)};
        draw_text(font, word.substr(index, 1), first_letter + offset,
                  {.color = chainhigh_text_color, .halign = HAlign::center, .valign = VAlign::middle});
    }
}

void BreakDisplay::animate_word() {
    chainhigh_text_yoff_circ = wrap(chainhigh_text_yoff_circ + 20 * time_delta_true(), 360);
    chainhigh_text_flash_count -= time_delta_true();
    if (above(chainhigh_text_flash_count, 0)) return;
    chainhigh_text_flash_count = 2;
    chainhigh_text_color = fx_rng.pick({key_color_dark, key_color_prim, key_color_scnd});
}

// It flickers out over the cut-in's last frames.
bool BreakDisplay::spotlight_is_on() {
    if (at_least(battle.cutin_count, 0.3 * cutin_count_max)) {
        chainhigh_flash_blink = 0;
        return true;
    }
    // With a delta of 1 the light is off for one frame, then on for two and off for two in turn.
    // Each call ages the blink, so it must be asked once a frame.
    const bool on = above(chainhigh_flash_blink, 2);
    chainhigh_flash_blink -= time_delta_true();
    if (at_most(chainhigh_flash_blink, 0)) chainhigh_flash_blink = 4;
    return on;
}
