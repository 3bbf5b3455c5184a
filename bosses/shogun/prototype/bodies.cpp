/*
 * Runs both prototype bodies on one shared loop: the chooser waits, asks the derived class for an
 * attack number, draws new angles and fires until the attack's time is up. The derived steps put
 * their own changes of state before the shared step. With them o_shogun1 hands the fight to its
 * gun and katana, and o_shogun2 stops once two arms are left. The parts are made when the entrance
 * ends, so until then the references to them are empty.
 */
#include "bosses/shogun/prototype/bodies.h"

#include "bosses/common/run_down.h"
#include "bosses/shogun/shogun.h"
#include "combat/pools.h"
#include "core/layers.h"

namespace {

constexpr RingPattern spirals{
    .radius = 30, .unit_range = 30, .num_per_1un = 3, .unit_num = 3, .spin_speed = 2, .time_int = 5};
constexpr RingPattern lattice{.radius = 20, .unit_range = 6, .unit_num = 4, .spin_speed = 1.2, .time_int = 5};
constexpr Pulse scissor_spin{3, 60, ease_in_quint, ease_out_quint};
constexpr Pulse fan_breath{60, 20, ease_inout_quint, ease_inout_quint};

double draw_step() {
    return rng.whole(60, 90);
}

}  // namespace

void ShogunBody::create() {
    boss_init(10'000);
    create_pool(shogun_pool, kind<o_shogun_projectile1>);
}

Sprite ShogunBody::get_state_data(int for_state) const {
    return shogun_look(for_state);
}

// Only places the part beside him. Keeping it level with a body that moves is left to the body, as
// in o_shogun1::bob.
WeaponPart& ShogunBody::attach(Kind<WeaponPart> part, int side) {
    WeaponPart& made = part.spawn({x + 24 * side, y}, layer::instances);
    made.depth = depth - 1;
    return made;
}

void ShogunBody::step() {
    Boss::step();

    switch (state) {
        case boss_state_hidden:
            if (appear()) create_parts();
            break;
        case boss_state_intro: after(60, boss_state_chooser); break;
        case boss_state_chooser:
            if (elapsed(30)) begin_attack();
            break;
        case body_state_crossing: fire_crossing(); break;
        case body_state_spirals: fire(spirals, 300); break;
        case body_state_lattice: fire(lattice, counter_spun(lattice), 300); break;
        case body_state_scissors: fire_scissors(); break;
        case body_state_steps: fire_steps(); break;
        case body_state_fans: fire_fans(); break;
        case body_state_sweep: fire_sweep(); break;
        case boss_state_defeated: smoulder(DefeatSmoke::sounding); break;
    }
}

void ShogunBody::begin_attack() {
    // Picks 0 to 6 become states 20 to 26, so a pick of 3 gives the scissors. The seven states
    // must stay consecutive and in step with attack_count.
    state = body_state_crossing + pick_attack();
    bullet_hell_array0 = bullet_hell_array1 = {};
    shot_rotation = rng.whole(0, 359);
    shot_rotation_dir = rng.side();
    swing = {shot_rotation_dir};
    aim = {.orig = shot_rotation, .change = draw_step()};
}

// Also ends the attack, so it has to be called in every step of one.
void ShogunBody::fire(const RingPattern& ring, double length) {
    fire_from(*this, ring, bullet_hell_array0);
    after(length, boss_state_chooser);
}

void ShogunBody::fire(const RingPattern& ring, const RingPattern& second, double length) {
    fire(ring, length);
    // The call above may just have gone back to the chooser; the second ring still gets this last
    // step, so both fire equally long.
    fire_from(*this, second, bullet_hell_array1);
}

void ShogunBody::fire_crossing() {
    // The two streams mirror each other about 270: a swing of 40 aims them at 310 and 230, and
    // they cross whenever it passes 0.
    swing.advance(3);
    fire({.radius = 20, .rotation = 270 + swing.angle, .time_int = 4},
         {.radius = 20, .rotation = 270 - swing.angle, .time_int = 4}, 240);
}

void ShogunBody::fire_scissors() {
    RingPattern blade = lattice;
    blade.rotation = shot_rotation;
    // Both blades take their spin from the same count, so they open and close together.
    blade.spin_speed = scissor_spin.at(state_count);
    fire(blade, counter_spun(blade), 360);
}

void ShogunBody::fire_steps() {
    // The first step, from begin_attack, is positive whichever side was drawn. From here on the
    // sign follows shot_rotation_dir, which is flipped first: with a direction of 1, a draw of 75
    // becomes -75.
    if (aim.advance(state_count, 60, ease_inout_back)) {
        shot_rotation_dir = -shot_rotation_dir;
        aim.change = draw_step() * shot_rotation_dir;
    }
    fire({.radius = 20, .unit_num = 3, .rotation = aim.rotation, .time_int = 5},
         {.radius = 20, .unit_num = 3, .rotation = aim.mirrored(), .time_int = 5}, 360);
}

void ShogunBody::fire_fans() {
    // Built anew each step because the range changes with state_count.
    const RingPattern fans{.radius = 20,
                           .unit_range = 30 + fan_breath.at(state_count),
                           .num_per_1un = 5,
                           .unit_num = 2,
                           .rotation = shot_rotation,
                           .spin_speed = 0.5 * shot_rotation_dir,
                           .time_int = 6};
    fire(fans, 360);
}

void ShogunBody::fire_sweep() {
    // Direction 1 starts at 220 and turns upwards, -1 starts at 320 and turns downwards, so either
    // way the comb sweeps across 270.
    const RingPattern comb{.radius = 30,
                           .unit_num = 4,
                           .unit_int = 8,
                           .rotation = 270.0 - 50 * shot_rotation_dir,
                           .spin_speed = 1.5 * shot_rotation_dir,
                           .time_int = 7};
    fire(comb, 100);
}

void o_shogun1::create() {
    ShogunBody::create();
    set_hover({.length = 3, .speed = 4, .drop = 16});
    shot_turn = rng.side();
}

void o_shogun1::create_parts() {
    inst_gun = attach(kind<o_shogun_gun>, 1);
    inst_katana = attach(kind<o_shogun_katana>, -1);
}

void o_shogun1::step() {
    if (!result) bob();
    // Looked at only in the chooser, and before the shared step can begin an attack. An attack
    // under way at 70% is therefore finished first.
    if (state == boss_state_chooser && battle.boss_hp_at_most(0.7)) state = shogun1_state_draw;
    ShogunBody::step();

    switch (state) {
        case shogun1_state_draw:
            if (elapsed(120)) draw_part();
            break;
        case shogun1_state_wait: after(shot_time, shogun1_state_draw); break;
        case shogun1_state_turns: take_turns(); break;
    }
}

void o_shogun1::bob() {
    circular_dir = wrap(circular_dir + circular_dir_speed * time_delta(), 360);
    // Only the height of the circular path is used; x stays put. The parts are tested because they
    // are missing before the entrance ends and once destroyed.
    y = orig.y + along(circular_dir, circular_length).y;
    for (const auto part : {inst_gun, inst_katana}) {
        if (part) part->y = y;
    }
}

// The third outcome starts neither part, and waits as long as the last draw did.
void o_shogun1::draw_part() {
    if (!inst_gun || !inst_katana) {
        state = shogun1_state_turns;
        return;
    }

    // Until this call a started part keeps firing, through the wait and the next 120 frames of
    // drawing: about 180 frames for the gun (60 + 120) and 160 for the katana (40 + 120).
    rest_parts();
    const int outcome = pick_other(3, pre_chosen);
    if (outcome == 0) {
        inst_gun->state = part_state_start;
        shot_time = 60;
    } else if (outcome == 1) {
        inst_katana->state = part_state_start;
        shot_time = 40;
    }
    state = shogun1_state_wait;
}

// A turn that falls due in the step in which he gives up still starts its part, which then never stops.
void o_shogun1::take_turns() {
    if (battle.boss_hp_at_most(0.05)) give_up();
    // The first turn waits for whatever time the last draw left in shot_time; later ones come
    // every 240 frames.
    if (!run_down(shot_time)) return;

    shot_time = 240;
    shot_turn = -shot_turn;
    // A turn that falls to a lost part ends the fight. With the gun gone and the katana's turn
    // first, the katana gets its 240 frames, and then the gun's turn makes him give up.
    if (const auto part = shot_turn > 0 ? inst_gun : inst_katana) {
        part->state = part_state_start;
    } else {
        give_up();
    }
}

void o_shogun1::rest_parts() {
    for (const auto part : {inst_gun, inst_katana}) {
        if (part) part->state = part_state_idle;
    }
}

void o_shogun1::give_up() {
    // Neither step has a case for this state, so no further attack or turn begins.
    state = shogun1_state_idle;
    rest_parts();
}

// Both arms of a side are put at the same point; only their looks differ.
void o_shogun2::create_parts() {
    attach(kind<o_shogun_arm_downright>, 1);
    attach(kind<o_shogun_arm_downleft>, -1);
    attach(kind<o_shogun_arm_upright>, 1);
    attach(kind<o_shogun_arm_upleft>, -1);
}

void o_shogun2::step() {
    // Before the entrance ends there are no arms, and a count of 0 would pass the test below. The
    // range leaves that time out, and the maimed state too, so its 120 frames are not begun again.
    const bool fighting = state >= boss_state_chooser && state <= body_state_sweep;
    if (fighting && arm_num() <= 2) state = shogun2_state_maimed;
    ShogunBody::step();
    if (state == shogun2_state_maimed) after(120, shogun2_state_idle);
}
