/*
 * Motion for the prototype's objects, scaled by the frame time. For an entity, entity_update
 * applies gravity, tests each axis against the walls, moves and then damps the velocity; Debris
 * skips the walls and takes its gravity in step with the damping. Damping works in whole frames,
 * with attenuation_count carrying the remainder from one step to the next.
 */
#include "combat/prototype/entity.h"

#include <fmt/format.h>

#include "art/prototype.h"
#include "core/fonts.h"

namespace {

constexpr double wall_friction = 0.8;

// At least 1 even in slow motion: a delta of 0.2 gives 1, and 2.5 rounds to the even 2.
int whole_frames() {
    return static_cast<int>(std::max(round_even(time_delta()), 1.0));
}

void move_unless_blocked(double& place, double& speed, bool blocked) {
    if (blocked) {
        speed *= wall_friction;
    } else {
        place += speed * time_delta();
    }
}

}  // namespace

int Body::attenuate() {
    // In slow motion the count fills up over several steps: at a delta of 0.2 the damping comes on
    // every fifth step, so its strength per scaled frame stays the same.
    if (below(attenuation_count, 1)) return 0;
    const int times = std::min(whole_frames(), 99);
    for (int i = 0; i < times; ++i) velocity = {velocity.x * resist_x, velocity.y * resist_y};
    attenuation_count -= times;
    return times;
}

void Body::settle(double least_speed) {
    if (std::abs(velocity.x) < least_speed) velocity.x = 0;
    if (std::abs(velocity.y) < least_speed) velocity.y = 0;
}

void o_entity::entity_init() {
    state_init();
    // Assigns the EntityRecord part alone, so the position survives, but hp, gravity and the
    // collision flags set earlier are lost.
    static_cast<EntityRecord&>(*this) = {};
}

void o_entity::float_freely() {
    invalid_grav = invalid_grav_default = true;
    collision_active = false;
}

void o_entity::entity_update() {
    if (!invalid_grav) velocity.y += grav * time_delta();

    const Vec next = position() + velocity * time_delta();
    // Testing the axes apart lets a body that is blocked on one of them slide along the wall on
    // the other.
    colx = collision_active && next.x != x && touching<o_wall>(*this, {next.x, y});
    coly = collision_active && next.y != y && touching<o_wall>(*this, {x, next.y});
    if ((colx || coly) && break_block && after_recoil > 0) {
        if (auto* block = touching<o_block>(*this, next)) --block->hp;
    }
    // Counts steps rather than scaled frames, so slow motion does not shorten the number of steps
    // in which blocks break.
    if (after_recoil > 0) --after_recoil;

    move_unless_blocked(x, velocity.x, colx);
    move_unless_blocked(y, velocity.y, coly);
    attenuation_count += time_delta();
    attenuate();
    settle(0.02 * time_delta());
}

bool o_entity::animation_update() {
    animation_speed = anim_speed * time_delta();
    return passed_last_frame();
}

void Debris::dynamicobj_update() {
    move_by(velocity * time_delta());
    // Between dampings attenuate returns 0 and no gravity is added; when it returns 2, two frames'
    // worth is.
    velocity.y += grav * attenuate();
    attenuation_count += time_delta();
    settle(0.1);
}

void o_block::create() {
    sprite = s_block;
    blend = {0, 130, 140};
}

void o_block::end_step() {
    if (at_most(hp, 0)) destroy();
}

void object23::create() {
    o_entity::create();
    sprite = s_test_body;
    start_x = x;
}

void object23::step() {
    if (!elapsed(10)) {
        velocity.x += time_delta();
        // This step does not call state_update, so the time is counted by hand to end the push.
        state_count += time_delta();
    }
    entity_update();
}

void object23::draw_end() {
    draw_text(fo_velvetdrop_small, fmt::format("{:.2f}", x - start_x), {x, y - 10},
              {.halign = HAlign::center, .valign = VAlign::bottom});
}

void o_dynamic::create() {
    sprite = s_test_body;
}

double destroy_count(Instance& instance, double count) {
    // The caller has to store the result, or the countdown starts over from the same value.
    count -= time_delta();
    if (at_most(count, 0)) instance.destroy();
    return count;
}

int particle_number() {
    return whole_frames();
}

double gap_between(const Instance& a, const Instance& b) {
    const Bounds one = a.bounds();
    const Bounds other = b.bounds();
    // An axis on which the boxes overlap counts as 0, so touching boxes give 0, and boxes 3 apart
    // across and 4 apart down give 5.
    return distance({}, {std::max({one.left - other.right, other.left - one.right, 0.0}),
                         std::max({one.top - other.bottom, other.top - one.bottom, 0.0})});
}
