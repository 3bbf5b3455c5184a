/*
 * Draws the end-of-fight banner and moves it on in the same pass, so `draw` must run once a frame.
 * After twelve frames it releases the letters one by one, and each released letter falls by its
 * own clock in `drop_time` until it lands with a shake, a sound and, on victory, some particles.
 * Nothing rewinds a finished banner, so a new one has to be made to play it again.
 */
#include "flow/battle/banner.h"

#include "audio/sounds.h"
#include "core/camera.h"
#include "core/easing.h"
#include "core/fonts.h"
#include "core/palette_list.h"
#include "core/particle_types.h"
#include "core/rooms.h"
#include "engine/random.h"
#include "flow/battle/cut_in.h"

namespace {

constexpr double delay = 12;
constexpr double letter_interval = 7;
constexpr double drop_height = 38;
constexpr double drop_length = 8;
constexpr double spacing = level_width * 0.88 / (Banner::letter_count - 1);
// Half of the seven gaps lie on each side of the field's middle, which centres the row.
constexpr Vec first_letter{level_width / 2 - spacing * (Banner::letter_count - 1) / 2, 84};
constexpr Vec letter_step{spacing, -2};
constexpr double star_y = 106;

}  // namespace

void Banner::draw(double count) {
    if (below(count, delay)) return;
    release_letter();
    for (int index = 0; index < released; ++index) draw_letter(index);
}

// The second letter follows the first at once; only then does the interval begin.
void Banner::release_letter() {
    if (released == letter_count) return;
    if (above(next_letter_in, 0)) {
        next_letter_in -= time_delta();
    } else if (++released > 1) {
        next_letter_in = letter_interval;
    }
}

void Banner::draw_letter(int index) {
    Vec at = first_letter + letter_step * index;
    double& time = drop_time[index];
    if (below(time, drop_length)) {
        at.y += ease_out_elastic(time, -drop_height, drop_height, drop_length);
        time += time_delta();
        // Once `time` has passed `drop_length` the outer test fails from then on, so a letter
        // lands only once.
        if (at_least(time, drop_length)) land(at.x);
    }
    at.y += fx_rng.pick({-2, -1, 1, 2});

    // Both words need exactly `letter_count` characters, eight, because `index` runs through all
    // of them.
    const std::string_view word = kind == victory ? "Victory!" : "Gameover";
    const std::string_view letter = word.substr(index, 1);
    draw_text(fo_vokex, letter, at,
              {.color = kind == victory ? key_color_prim : key_color_dark,
               .halign = HAlign::center,
               .valign = VAlign::middle,
               .angle = name_angle});
}

void Banner::land(double letter_x) const {
    shake.ui_shakey = 8;
    play_sound(kind == victory ? sd_text_dong_victory : sd_text_dong, 50, 0.9, 1);
    if (kind == victory) emit(part_sys_fade, part_spinstar_s, {letter_x, star_y}, 2);
}
