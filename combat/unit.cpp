/*
 * Runs what units share: growth, looks by state, the damage flash and the shields they own.
 * `imgspeed` links the animation parts: begin_step() applies it each frame, hold_last_frame()
 * zeroes it, and state_update() restores it when the state changes.
 */
#include "combat/unit.h"

#include <utility>

#include "combat/shield.h"
#include "core/layers.h"
#include "core/palette_list.h"
#include "engine/draw.h"

namespace {

// Three dips to normal size, of four frames each, in a span of 24.
bool in_dip(double frames) {
    // True for 0 to 4, 8 to 12 and 16 to 20. The tolerance keeps summed fractions of a frame from
    // landing on the wrong side of a boundary.
    return at_least(frames, 0) && below(frames, 24) && wrap(frames + tolerance, 8) < 4;
}

}  // namespace

void Unit::begin_step() {
    animation_speed = imgspeed * time_delta();

    if (!above(scaleup, 0)) return;
    scaleup -= time_delta();
    // The figure flickers at both ends of its growth. From 600, it dips to normal size at about
    // 596 to 592, 588 to 584 and 580 to 576, and again between 24 and 4 before it ends.
    const bool normal = at_most(scaleup, 0) || in_dip(scaleup - (scaleup_max - 24)) || in_dip(scaleup - 4);
    set_scale(normal ? 1 : 2);
}

void Unit::change_sprite_on_state() {
    if (!is_state_switched) return;
    if (const Sprite look = get_state_data(state); look != sprite) play(look);
}

void Unit::hold_last_frame() {
    if (!passed_last_frame()) return;
    frame = last_frame();
    // Both must go to 0: `animation_speed` stops this frame, and `imgspeed` keeps begin_step()
    // from starting it again.
    animation_speed = imgspeed = 0;
}

void Unit::draw_self_outline() const {
    draw_sprite(sprite, frame, position(), {xscale, yscale, facing, blend, alpha, 1, key_color_base});
}

void Unit::draw_figure() {
    const bool flashing = above(damaged_flash, 0);
    // Stays in force until the function returns, so it covers the drawing below.
    const Fog flash(flashing ? std::optional(key_color_prim) : std::nullopt);
    draw_self_outline();
    if (flashing) damaged_flash -= display_delta();
}

o_shield& Unit::add_shield(Kind<o_shield> shield, Vec at) {
    o_shield& made = shield.spawn(at, layer::shield);
    made.parent = *this;
    if (made.follow) made.follow_obj = *this;

    // Appended rather than stored at `shield_num`, where it could displace a living shield after a loss.
    std::erase_if(list_shield, [](Ref<o_shield> held) { return !held; });
    list_shield.emplace_back(made);
    ++shield_num;
    return made;
}

void Unit::create_shield(Kind<o_shield> shield, Vec at, double dir, int count, double step) {
    // Four shields from 0 stand at 0, 90, 180 and 270 with a step of -1, or at 0, 30, 60 and 90
    // with 30. A count of 0 never reaches the division.
    for (int i = 0; i < count; ++i) add_shield(shield, at).circular_dir = dir + i * (step == -1 ? 360.0 / count : step);
}

o_shield& Unit::create_shield_static(Kind<o_shield> shield, Vec at) {
    o_shield& made = add_shield(shield, at);
    made.circular_dir = 0;
    if (made.follow) made.offset = at - position();
    return made;
}

void Unit::destroy_all_shield() {
    // The member list is emptied first, so a shield that touches it while being destroyed cannot
    // upset this loop.
    for (Ref<o_shield> shield : std::exchange(list_shield, {})) {
        if (shield) shield->destroy();
    }
    shield_num = 0;
}
