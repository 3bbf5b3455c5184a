/*
 * Advances an instance's animation and alarms, tests its mask against others and draws it.
 * `animate` moves `frame` on and records a wrap in `looped`, which the frame queries read until
 * the next advance clears it. `FamilyCursor` finds its place again here after its family has
 * changed.
 */
#include "engine/instance.h"

#include "engine/draw.h"
#include "engine/world.h"

void Instance::play(Sprite animation) {
    sprite = animation;
    frame = 0;
    looped = false;
}

bool Instance::reached_frame(int index) const {
    return looped || at_least(frame, index);
}

// True already when the coming advance would wrap, so that a one-off animation never flashes its first picture again.
bool Instance::passed_last_frame() const {
    return looped || at_least(frame + frame_advance(), last_frame() + 1);
}

double Instance::frame_advance() const {
    return sprite ? animation_speed * sprite->fps / frames_per_second : 0;
}

void Instance::animate() {
    looped = false;
    const double advance = frame_advance();
    if (advance == 0) return;

    const int length = sprite->frame_count();
    frame += advance;
    if (below(frame, length) && frame >= 0) return;
    // The tolerance lets a frame just short of the end wrap to 0: with length 4, 3.999995 becomes
    // 0.000005, then -0.000005, which is raised to 0.
    frame = std::max(wrap(frame + tolerance, length) - tolerance, 0.0);
    looped = true;
    animation_end();
}

void Instance::run_alarms() {
    for (int index = 0; index < static_cast<int>(alarms.size()); ++index) {
        // The alarm is already 0 when its handler runs, so the handler can set it again.
        if (alarms[index] > 0 && --alarms[index] == 0 && exists()) alarm(index);
    }
}

void Instance::refresh_bounds() const {
    const Mask& shown = current_mask();
    cache = {&shown, xscale, yscale, facing, Shape(shown, {}, xscale, yscale, facing).bounds()};
}

bool Instance::touches(const Instance& other, Vec offset) const {
    if (!bounds().moved(offset).overlaps(other.bounds())) return false;
    Shape own = shape();
    own.centre = own.centre + offset;
    return own.overlaps(other.shape());
}

void Instance::draw_self() const {
    draw_sprite(sprite, frame, position(),
                {.xscale = xscale, .yscale = yscale, .angle = facing, .color = blend, .alpha = alpha});
}

void FamilyCursor::find_place() {
    const auto& members = family.members;
    // Members are in serial order, so this finds the next one even if the last one returned has
    // gone.
    index = std::ranges::upper_bound(members, last_serial, {}, &Instance::serial) - members.begin();
    version = family.version;
}
