/*
 * Moves, grows and draws the beams and the guide lines that announce them. A sweeping beam is
 * armed with a `Sweep`, then made active at once or by an alarm; from then on its `step` sets the
 * angle and `shine` finds the reach, until the duration is exceeded.
 */
#include "bosses/common/beams.h"

#include "art/bosses/common.h"
#include "bosses/common/reach.h"
#include "core/camera.h"
#include "core/layers.h"
#include "core/palette_list.h"
#include "engine/draw.h"
#include "engine/random.h"

bool Beam::shine(Vec origin, double sparkle_spread) {
    move_to(origin);
    facing = angle;

    const Reach reach = beam_reach(origin, angle, length_max);
    // `hittable_time` still holds the last step's value here, so the shake comes on first contact
    // and not all the while the beam rests.
    if (reach.blocked && hittable_time == 0) shake.shakey = 2;
    length = reach.length;
    // A blocked beam gives up its surplus reach, so if the obstacle goes it grows on from there:
    // blocked at 25, it may reach 33 a frame later at a speed of 8.
    length_max = reach.blocked ? length : length_max + length_speed * time_delta();
    hittable_time = reach.blocked ? 1 : 0;
    xscale = length / sprite->width;
    sparkle(sparkle_spread);

    laser_count += time_delta();
    if (at_most(laser_count, laser_duration)) return true;
    active = false;
    // Cleared so that the next start grows from the owner again.
    laser_count = length_max = 0;
    return false;
}

void Beam::sparkle(double spread) {
    if (part_count.every(2) && hittable_time > 0) emit(part_sys_effects, part_laser_effect, end_point(), 2);

    // The range widens as time slows, which keeps the rate per frame roughly even: about one in
    // three at a delta of 1, one in five at 0.5. The first test prevents a division by zero while
    // time stands still.
    if (time_delta() > 0 && fx_rng.whole(0, 2 / time_delta()) == 0) {
        const Vec on_beam = position() + along(angle, fx_rng.whole(0, length));
        emit(part_sys_effects, part_laser_effect, scatter(on_beam, {spread, 0}));
    }
}

void o_medusa_damagearea1::create() {
    sprite = s_medusa_damagearea1;
}

void o_medusa_damagearea1::arm(const Sweep& next) {
    sweep = next;
    angle = sweep.start_angle;
    laser_count = 0;
    laser_duration = sweep.laser_duration;
}

void o_medusa_damagearea1::start(const Sweep& next) {
    arm(next);
    active = true;
}

void o_medusa_damagearea1::start_next_frame(const Sweep& next) {
    arm(next);
    set_alarm(0, 1);
}

void o_medusa_damagearea1::step() {
    if (!parent) return destroy();
    if (!active) return;

    // With `frames` at -1 this fails from the start, and the beam stays at the angle that `arm`
    // gave it.
    if (at_most(laser_count, sweep.frames)) {
        angle = sweep.easing(laser_count, sweep.start_angle, sweep.angle_change, sweep.frames);
    }
    if (!shine(parent->position() + beam_anchor)) hittable_time = 0;
}

void o_medusa_damagearea1::draw() {
    if (!active) return;
    draw_line(position(), end_point(), 11, key_color_dark);
    draw_line(position(), end_point(), 5, key_color_scnd);
}

void o_medusa_lasersignal::show(Vec origin, double laser_angle, int laser_num, double frames) {
    move_to(origin);
    draw_time = frames;
    ends.clear();
    for (int line = 0; line < laser_num; ++line) {
        const double angle = laser_angle + line * 360.0 / laser_num;
        ends.push_back(origin + along(angle, guide_line_length(origin, angle)));
    }
}

void o_medusa_lasersignal::draw() {
    constexpr double blink_int = 10;
    constexpr double blink_dur = 5;

    if (at_most(draw_time, 0)) return;
    draw_time -= time_delta();
    blink_count -= time_delta();
    // The count runs from 10 down to 0, so the lines are dark for five frames and lit for five.
    if (below(blink_count, blink_dur)) {
        for (const Vec end : ends) draw_line(position(), end, 5, key_color_drkr);
    }
    if (at_most(blink_count, 0)) blink_count = blink_int;
}

o_medusa_lasersignal& make_guide_lines() {
    return spawn<o_medusa_lasersignal>({}, layer::tile - 10);
}
