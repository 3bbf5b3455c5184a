/*
 * Moves a twin out onto his circle, lets him attack there and draws him back in. He goes by
 * himself as far as one of two attacks and stays in it until the body sets twin_state_recall;
 * after retracting he passes his angle to the body through rejoin and destroys himself. Damage
 * goes to the body's count for him, so it is the body that decides when he is out.
 */
#include "bosses/doodem/twins.h"

#include "art/bosses/doodem.h"
#include "bosses/common/hover.h"
#include "bosses/doodem/bullets.h"
#include "bosses/doodem/doodem.h"
#include "combat/player.h"
#include "core/easing.h"
#include "engine/random.h"

namespace {

constexpr double circular_length_max = 40;
constexpr double reach_frames = 30;

constexpr RingPattern ring_of_seven{.radius = 12, .unit_num = 7, .time_int = 12, .obj = doodem_pool_beads};
constexpr RingPattern downward_fan{.radius = 12,
                                   .unit_range = 4,
                                   .num_per_1un = 2,
                                   .unit_num = 3,
                                   .unit_int = 5,
                                   .rotation = 270,
                                   .time_int = 30,
                                   .obj = doodem_pool_flints};

constexpr RingPattern aimed_shot(double direction) {
    return {.radius = 12, .rotation = direction, .time_int = 12, .int_1timing = 1, .obj = doodem_pool_beads};
}

constexpr RingPattern three_way(double rotation, double spin) {
    return {.radius = 12,
            .unit_num = 3,
            .rotation = rotation,
            .spin_speed = spin,
            .time_int = 12,
            .obj = doodem_pool_flints};
}

}  // namespace

void Twin::create() {
    o_summoned_parent::create();
    // Set far out of reach, as the count that matters is hp_doo or hp_dem in the body.
    hp = hp_prev = 99999;
    circular_length = 0;
    circular_dir_speed = 1;
}

void Twin::step() {
    o_summoned_parent::step();
    advance_hover(*this, 1);

    // Both eases are circular and break down past their end, so time stops at 30: the length runs
    // from 0 to 40 going out and from 40 to 0 coming in.
    const double time = std::min(state_count, reach_frames);
    switch (state) {
        case twin_state_new:
            create_spawn_effect(position());
            // Waits for the first step because the derived create sets greeting after Twin::create
            // has run.
            comment(greeting);
            state = twin_state_spread;
            break;
        case twin_state_spread:
            circular_length = ease_out_circ(time, 0, circular_length_max, reach_frames);
            after(reach_frames, twin_state_ready);
            break;
        case twin_state_ready:
            if (elapsed(10)) state = rng.pick({twin_state_attack1, twin_state_attack2});
            break;
        case twin_state_attack1:
        case twin_state_attack2: attack(); break;
        case twin_state_recall: after(90, twin_state_retract); break;
        case twin_state_retract:
            circular_length = ease_in_circ(time, circular_length_max, -circular_length_max, reach_frames);
            if (!elapsed(reach_frames)) break;
            // Must come before destroy; otherwise the next twin would start from an older angle.
            if (parent) rejoin(*parent);
            destroy();
            break;
    }
}

void o_doo::create() {
    Twin::create();
    sprite = s_doo;
    greeting = Emoji::pouting;
}

void o_doo::user_event_damaged() {
    if (parent) parent->hp_doo -= damaged_val;
}

void o_doo::attack() {
    if (state == twin_state_attack1) {
        bullet_hell_generator(position(), ring_of_seven, bullet_hell_array0);
    } else {
        // Built anew every step, so the shot goes to where the player is now.
        fire_with_friends(position(), aimed_shot(direction_to(position(), player().position())), bullet_hell_array0);
    }
}

void o_doo::rejoin(o_doodem& body) const {
    body.circular_dir_doo = circular_dir;
}

void o_dem::create() {
    Twin::create();
    sprite = s_dem;
    greeting = Emoji::smile;
    // Chosen once per outing, as a new twin is made for each split.
    bullethell_ratation = rng.whole(0, 359);
    bullethell_dir = rng.side();
}

void o_dem::user_event_damaged() {
    if (parent) parent->hp_dem -= damaged_val;
}

void o_dem::attack() {
    const RingPattern pattern =
        state == twin_state_attack1 ? downward_fan : three_way(bullethell_ratation, bullethell_dir);
    fire_with_friends(position(), pattern, bullet_hell_array0);
}

void o_dem::rejoin(o_doodem& body) const {
    body.circular_dir_dem = circular_dir;
}
