/*
 * Shows the current chain for as long as battle.scr_combo_count lasts, and plays its blips. draw()
 * ages that time, drops the number or the word when battle.combo changes, and lets their springs
 * pull them back to the baseline. play_blips() runs apart from it, on the sound counters in
 * battle.
 */
#include "flow/hud/chain_counter.h"

#include <fmt/format.h>

#include "art/flow/hud.h"
#include "audio/sounds.h"
#include "core/clock.h"
#include "core/fonts.h"
#include "core/rooms.h"
#include "engine/draw.h"
#include "engine/random.h"

namespace {

constexpr double baseline = 30;
constexpr double number_right = 48;
constexpr std::string_view letters = "chains!";
// One centre for each letter. A missing entry would be filled with 0 and put its letter at the
// left edge.
constexpr std::array<double, letters.size()> letter_x{55, 64, 73, 81, 89, 98, 107};
constexpr double blink_period = 4;
constexpr double blip_interval = 2;

}  // namespace

void ChainCounter::play_blips() {
    if (battle.chain_sound_num <= 0) return;
    chain_sound_resv_count -= time_delta();
    if (above(chain_sound_resv_count, 0)) return;

    // Progress 1 to 3 of a run of 3 gives pitches of 0.95, 1.0 and 1.05; the run ends once
    // progress passes chain_sound_num.
    mixer().set_pitch(play_sound(sd_projectile_chain, 100), 0.9 + battle.chain_sound_progress / 20.0);
    chain_sound_resv_count = blip_interval;
    if (++battle.chain_sound_progress > battle.chain_sound_num) {
        battle.chain_sound_num = 0;
        chain_sound_resv_count = 0;
    }
}

void ChainCounter::Spring::settle() {
    // From a drop of 30 the offset goes to 25.2, then to about 17.3, swings past 0 and dies out.
    // It moves by calls, not by a time delta.
    velocity = (velocity - 0.2 * offset) * 0.8;
    offset += velocity;
}

void ChainCounter::draw() {
    if (at_most(battle.scr_combo_count, 0)) return;
    battle.scr_combo_count -= display_delta();

    if (battle.combo != combo_prev) {
        number.drop();
        // The word drops only for a chain's first catch; later ones move the number alone.
        if (battle.combo == 1) word.drop();
    }
    combo_prev = battle.combo;
    if (battle.combo <= 0) return;

    draw_sprite(s_comboscr_back, 0, {level_width / 2, baseline - word.offset + word.velocity - 4});
    number.settle();
    word.settle();
    draw_texts();
    blink();
}

void ChainCounter::draw_texts() {
    const bool lit = battle.scr_combo_hit && at_least(combo_anim_blink, blink_period / 2);
    TextStyle style{.color = lit ? combo_anim_color : key_color_dark,
                    .halign = HAlign::right,
                    .valign = VAlign::bottom,
                    .outlined = true};
    const fmt::format_int digits(battle.combo);
    // The text is a view into digits, which therefore has to live until the call returns.
    draw_text(fo_velvetdrop, {digits.data(), digits.size()}, {number_right, baseline - number.offset}, style);

    style.halign = HAlign::center;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        draw_text(fo_velvetdrop_mid, letters.substr(index, 1), {letter_x[index], baseline - word.offset}, style);
    }
}

void ChainCounter::blink() {
    combo_anim_blink -= display_delta();
    if (above(combo_anim_blink, 0)) return;
    combo_anim_blink = blink_period;
    combo_anim_color = fx_rng.pick({key_color_scnd, key_color_prim});
}
