/*
 * Fires the prototype's gun and katana and sets up its arms. A part's step first runs
 * WeaponPart::step, which handles the idle start and the defeat, and then its own firing states.
 * The body controls it through the state alone: part_state_start makes the part reset its timers
 * and choose its fire, and part_state_idle matches no case and so silences it.
 */
#include "bosses/shogun/prototype/parts.h"

#include "art/bosses/shogun.h"
#include "bosses/common/choosers.h"
#include "bosses/common/summon.h"

namespace {

double draw_burst_aim() {
    // Between 210 and 290, leaning to the lower side of 270.
    return 270 + rng.whole(-60, 20);
}

}  // namespace

void Swing::advance(double speed) {
    constexpr double limit = 40;

    angle += speed * dir * time_delta();
    if (at_most(std::abs(angle), limit)) return;
    // Put back on the limit so that the next step leads inwards. At 39 with a speed of 3, a step
    // gives 42, which becomes 40 with the direction turned. Left at 42, a shorter step could end
    // outside again and turn it back outwards.
    angle = sign(angle) * limit;
    dir = -dir;
}

void fire_from(const Instance& unit, RingPattern ring, BulletHellData& timer) {
    // The patterns of the bodies and parts name no pool; it is filled in here, on a copy.
    ring.obj = shogun_pool;
    bullet_hell_generator(unit.position() + Vec{0, 16}, ring, timer);
}

void o_shogun_gun::create() {
    part_init(s_shogun_gun, {.health = 0.2, .cost = 0.02, .throws = 2, .pickups = 2}, part_state_idle);
}

void o_shogun_gun::step() {
    WeaponPart::step();

    switch (state) {
        case part_state_start: start(); break;
        case gun_state_swing: fire_swing(); break;
        case gun_state_bursts:
            fire_bursts(shot_rotation, bullet_hell_array0);
            fire_bursts(shot_rotation2, bullet_hell_array1);
            break;
    }
}

// The second barrel's first cycle is cut to half, so that from then on the two take turns.
void o_shogun_gun::start() {
    bullet_hell_array0 = {};
    if (pick_other(2, pre_rand) == 0) {
        state = gun_state_swing;
        swing = {rng.side()};
        // Half of the time_int of 6 in fire_swing, as the 15 below is half of the 30 in
        // fire_bursts. Change them together.
        bullet_hell_array1 = {.cycle_timer = 3};
    } else {
        state = gun_state_bursts;
        // This barrel joins its cycle halfway, so its first aim is drawn here and not left to the
        // end of a cycle.
        shot_rotation2 = draw_burst_aim();
        bullet_hell_array1 = {.cycle_timer = 15};
    }
}

void o_shogun_gun::fire_swing() {
    swing.advance(2);
    fire_from(*this, {.radius = 20, .rotation = 250 + swing.angle, .time_int = 6}, bullet_hell_array0);
    fire_from(*this, {.radius = 20, .rotation = 250 - swing.angle, .time_int = 6}, bullet_hell_array1);
}

void o_shogun_gun::fire_bursts(double& aim, BulletHellData& timer) {
    // A new aim is drawn only between cycles, so the shots of one burst keep one line. Aim and
    // timer are references, which lets both barrels share this code.
    if (timer.cycle_over()) aim = draw_burst_aim();
    fire_from(*this, {.radius = 20, .rotation = aim, .time_int = 30, .num_1timing = 5, .int_1timing = 3}, timer);
}

void o_shogun_katana::create() {
    part_init(s_shogun_katana, {.health = 0.45, .cost = 0.02, .throws = 2, .pickups = 2}, part_state_idle);
}

void o_shogun_katana::step() {
    WeaponPart::step();

    switch (state) {
        case part_state_start:
            // Cleared here and not in begin_slash, so the steady second stream keeps its rhythm
            // from one slash to the next.
            bullet_hell_array1 = {};
            begin_slash(1);
            break;
        case katana_state_slash:
            slash();
            after(20, katana_state_rest);
            break;
        case katana_state_rest:
            if (elapsed(20)) begin_slash(-shot_rotation_dir);
            break;
    }
}

void o_shogun_katana::begin_slash(int dir) {
    state = katana_state_slash;
    shot_rotation_dir = dir;
    bullet_hell_array0 = {};
}

void o_shogun_katana::slash() {
    constexpr double shot_rotation_down = 260;
    constexpr double shot_rotation_top = 350;

    const double from = shot_rotation_dir > 0 ? shot_rotation_down : shot_rotation_top;
    fire_from(*this, {.radius = 20, .rotation = from, .spin_speed = 3.5 * shot_rotation_dir, .time_int = 4},
              bullet_hell_array0);
    // Aims at the end where the slash does not start: from 260 it gives -10, the same as 350, and
    // from 350 it gives -100, the same as 260.
    fire_from(*this, {.radius = 20, .rotation = 250 - from, .time_int = 6}, bullet_hell_array1);
}

void ShogunArm::arm_init(Sprite look) {
    // Each arm lost costs the boss a tenth of his full health. Arms idle in summon_state_ready, as
    // no body ever starts them.
    part_init(look, {.health = 0.1, .cost = 0.1, .throws = 2, .pickups = 4}, summon_state_ready);
}

void o_shogun_arm_downright::create() {
    arm_init(s_shogun_arm_downright);
}

void o_shogun_arm_downleft::create() {
    arm_init(s_shogun_arm_downleft);
}

void o_shogun_arm_upright::create() {
    arm_init(s_shogun_arm_upright);
}

void o_shogun_arm_upleft::create() {
    arm_init(s_shogun_arm_upleft);
}
