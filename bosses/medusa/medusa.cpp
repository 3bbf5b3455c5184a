/*
 * Runs the fight as a state machine: step moves her, run_state does the work of the current state,
 * and the sweep and first fan attacks get a bullet pattern on the side. A finished attack goes
 * back to the chooser, where choose_attack picks the next by health and clears the counters that
 * the attacks share. Fan and fast beam signals roll laser_dir and laser_angle, which the beam
 * states then read, so the signal has to come first. The last attack has no way back to the
 * chooser.
 */
#include "bosses/medusa/medusa.h"

#include "art/bosses/common.h"
#include "art/bosses/medusa.h"
#include "bosses/common/choosers.h"
#include "bosses/common/weave.h"
#include "bosses/medusa/statues.h"
#include "combat/pools.h"
#include "core/music.h"
#include "core/rooms.h"

namespace {

// Weaves about a centre line that create does not set: fire_waves gives it its aim, centre and
// turning side after taking it from the pool.
class o_medusa_projectile1 : public WeavingBullet {
    void create() override {
        WeavingBullet::create();
        wear(s_medusa_projectile1, s_medusa_projectile1_friend);
        move_speed = 1.7;
        roll_friend();
    }

    void step() override { weave(12); }
};

class o_medusa_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_medusa_projectile3, s_medusa_projectile3_friend);
        move_speed = 0.8;
        damage_rate = 20;
        spin_every(9);
        roll_friend();
    }
};

class o_medusa_projectile4 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_medusa_projectile4, s_medusa_projectile4_friend);
        move_speed = 2.8;
        angle_to_dir = true;
        roll_friend();
    }
};

// No attack uses the gaze, so it never shows.
class o_medusa_gaze_drawer : public Instance {};

enum : Pool { pool_waves = 1, pool_blossoms, pool_chips, pool_fangs };

// No fan may have more beams than inst_laser holds, which is 15. The last fan's duration of 300
// outlasts its turn of 90 frames, so that turn_final_fan can restart beams that are still lit.
constexpr o_medusa::Fan first_fan{.laser_num = 5, .turn = 90, .turn_frames = 50, .laser_duration = 90};
constexpr o_medusa::Fan statue_fan{.laser_num = 11, .turn = 90, .turn_frames = 50, .laser_duration = 180};
constexpr o_medusa::Fan final_fan{.laser_num = 6, .turn = 120, .turn_frames = 90, .laser_duration = 300};

Sweep sweep_of(const o_medusa::Fan& fan, double start_angle, double side) {
    return {start_angle, fan.turn * side, fan.turn_frames, fan.laser_duration};
}

// The statues shoot from pool_chips, which belongs to the boss, so her create has to make that
// pool before a statue can fire.
template <class T>
T& make_statue(double y, double sway_dir) {
    return spawn<T>({level_width / 2.0 - 8, y}, layer::instances, sway_dir, pool_chips);
}

}  // namespace

void o_medusa::create() {
    boss_init(800);
    create_pool(pool_waves, kind<o_medusa_projectile1>);
    create_pool(pool_blossoms, kind<o_medusa_projectile2>);
    create_pool(pool_chips, kind<o_medusa_projectile3>, 2);
    create_pool(pool_fangs, kind<o_medusa_projectile4>);
    set_hover({.length = 15, .speed = 1, .drop = 16});

    // The beams are made once and restarted by the attacks. A fan starts the first laser_num of
    // them, and the sweep uses only the first.
    for (auto& beam : inst_laser) beam = make_beam(*this);
    inst_laser2 = make_beam<o_medusa_damagearea2>(*this);
    inst_lasersignal = make_guide_lines();
    spawn<o_medusa_gaze_drawer>(position(), layer::projectiles + 10);
}

Sprite o_medusa::get_state_data(int for_state) const {
    return for_state == boss_state_defeated ? s_medusa_defeated : s_medusa;
}

void o_medusa::step() {
    Boss::step();
    if (state != medusa_state_fan_signal && state != medusa_state_fan_beams) hover();
    run_state();
    // This is a range check on state numbers, 30 to 51, so a new state numbered in between would
    // fire the side pattern too. It reads the state after run_state, so the pattern starts in the
    // same frame in which the attack is chosen.
    if (state >= medusa_state_sweep_beams && state <= medusa_state_fan_pause) fire_side_pattern();
}

void o_medusa::run_state() {
    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, boss_state_chooser)) comment(Emoji::raisedeyebrow);
            break;
        case boss_state_chooser: choose_attack(); break;

        case medusa_state_sweep_beams:
            if (sweeps.update(*inst_laser[0]) || elapsed(BeamSweeps::time_limit)) state = boss_state_chooser;
            break;

        case medusa_state_fan_signal:
            if (is_state_switched) signal_fan(first_fan, Emoji::slightly);
            after(30, medusa_state_fan_beams);
            break;
        case medusa_state_fan_beams:
            if (is_state_switched) fire_fan(first_fan);
            after(first_fan.laser_duration + 10, medusa_state_fan_pause);
            break;
        case medusa_state_fan_pause:
            // A pass takes about 30 frames of signal, 100 of beams and 20 of pause, so the two
            // passes take about 300.
            if (elapsed(20)) end_pass(2, medusa_state_fan_signal);
            break;

        case medusa_state_fast_signal:
            if (is_state_switched) signal_fast_beam();
            fire_side_stream();
            after(40, medusa_state_fast_beam);
            break;
        case medusa_state_fast_beam:
            if (is_state_switched) inst_laser2->start({.start_angle = laser_angle, .laser_duration = 20});
            fire_side_stream();
            after(20, medusa_state_fast_next);
            break;
        case medusa_state_fast_next: end_pass(6, medusa_state_fast_signal); break;

        case medusa_state_statue_signal:
            if (is_state_switched) raise_statue();
            after(70, medusa_state_statue_beams);
            break;
        case medusa_state_statue_beams:
            if (is_state_switched) fire_fan(statue_fan);
            if (above(state_count, 240)) state = medusa_state_statue_pause;
            break;
        case medusa_state_statue_pause:
            // The order of the tests matters. end_pass counts a pass whenever it is called, so the
            // time is checked first, and the statue comes last so that the pass is counted even if
            // it has been destroyed.
            if (above(state_count, 20) && end_pass(2, medusa_state_statue_signal) && summoned_obj_1) {
                summoned_obj_1->dismiss();
            }
            break;

        case medusa_state_final_signal:
            if (is_state_switched) raise_final_statues();
            after(70, medusa_state_final);
            break;
        case medusa_state_final:
            turn_final_fan();
            if (summoned_num <= 0) fire_waves(20);
            break;

        case boss_state_defeated:
            smoulder(DefeatSmoke::sounding, Emoji::pensive);
            if (is_state_switched) std::ranges::for_each(inst_laser, [](auto beam) { beam->active = false; });
            break;
    }
}

// Her health is looked at only here, so an attack always runs to its end.
void o_medusa::choose_attack() {
    if (!elapsed(80)) return;

    // With 800 health, the first pair of attacks lasts until 560 and the second until 160; from
    // there on only the last attack is left.
    if (!battle.boss_hp_at_most(0.7)) {
        state = rng.pick({medusa_state_sweep_beams, medusa_state_fan_signal});
        pick_other(side_pattern_count, bullethell_type);
    } else if (!battle.boss_hp_at_most(0.2)) {
        state = pick_other(2, pre_chosen) == 0 ? medusa_state_statue_signal : medusa_state_fast_signal;
    } else {
        state = medusa_state_final_signal;
    }
    // The side patterns, the fast beam's stream and the waves all keep their timing in this array,
    // so without the reset a new attack would start partway through the old one's cycle.
    bullet_hell_array0 = {};
    sweeps = {};
    shot_num = 0;
}

// With two passes, the first call raises shot_num to 1 and goes back to first_state, and the
// second raises it to 2 and goes to the chooser. It relies on choose_attack having set shot_num to
// 0.
bool o_medusa::end_pass(int passes, int first_state) {
    const bool last = ++shot_num >= passes;
    state = last ? boss_state_chooser : first_state;
    return last;
}

void o_medusa::signal_fan(const Fan& fan, Emoji emoji) {
    laser_dir = rng.side();
    laser_angle = rng.whole(0, 359);
    inst_lasersignal->show(position() + beam_anchor, laser_angle, fan.laser_num, 25);
    comment(emoji);
}

// The beams start a quarter turn short of the guide lines.
void o_medusa::fire_fan(const Fan& fan) {
    for (int k = 0; k < fan.laser_num; ++k) {
        // For the first fan with laser_angle 100 and laser_dir 1, the beams start at 10, 82, 154,
        // 226 and 298, and their turn of 90 ends on the guide lines. The last fan turns 120, so it
        // ends 30 degrees beyond them.
        inst_laser[k]->start(sweep_of(fan, laser_angle - 90 * laser_dir + k * 360.0 / fan.laser_num, laser_dir));
    }
}

void o_medusa::signal_fast_beam() {
    laser_dir = rng.side();
    // 270 is straight down. The beam leans 15 to 30 degrees to one side, or 25 to 40 one time in
    // five.
    laser_angle = 270 + laser_dir * (rng.one_in(5) ? rng.whole(25, 40) : rng.whole(15, 30));
    inst_lasersignal->show(position() + beam_anchor, laser_angle, 1, 35);
}

void o_medusa::raise_statue() {
    signal_fan(statue_fan, Emoji::pouting);
    // This runs on both passes, so a statue that survived the first one is kept, and a new one
    // comes only if it is gone.
    if (summoned_obj_1) return;
    const int middle = rng.pick({90, 270});
    summoned_obj_1 = make_statue<o_medusa_summoned1>(y, middle + rng.whole(-30, 30));
}

void o_medusa::raise_final_statues() {
    signal_fan(final_fan, Emoji::angry);
    // The two angles are half a turn apart, which puts the statues on opposite sides of the field.
    // Each needs its parent to report its fall, and summoned_num has to match the number spawned
    // here.
    for (const double sway_dir : {45, 225}) make_statue<o_medusa_summoned2>(y, sway_dir).parent = *this;
    summoned_num = 2;
}

void o_medusa::turn_final_fan() {
    if (is_state_switched) {
        fire_fan(final_fan);
        // The first fan has just been fired, so the countdown starts at a full turn and the first
        // restart comes when that turn is done.
        shot_count.left = final_fan.turn_frames;
    }
    if (!shot_count.every(final_fan.turn_frames)) return;
    for (int k = 0; k < final_fan.laser_num; ++k) {
        // Starting from the beam's present angle instead of laser_angle lets the rotation go on
        // without a jump.
        inst_laser[k]->start(sweep_of(final_fan, inst_laser[k]->angle, laser_dir));
    }
}

void o_medusa::fire_side_pattern() {
    switch (bullethell_type) {
        case medusa_side_ring: fire_side_ring(position(), pool_blossoms, bullet_hell_array0); break;
        case medusa_side_wave: fire_waves(16); break;
        case medusa_side_star: star.fire(position(), pool_blossoms, bullet_hell_array0); break;
    }
}

void o_medusa::fire_waves(double start_distance) {
    // Direction, turning side and friendliness are rolled once a cycle, before the generator moves
    // the cycle on, so the shots of one burst share them.
    if (bullet_hell_array0.cycle_over()) {
        friendly = group_roll(20);
        shot_dir = 270 + rng.whole(-60, 60);
        shot_incr_dir = rng.side();
    }
    if (!bullet_hell_generator_manual(18, 3, 4, bullet_hell_array0)) return;

    auto& hatchling = create_projectile_from_pool<o_medusa_projectile1>(position(), pool_waves);
    hatchling.aim(shot_dir);
    hatchling.center = position() + along(shot_dir, start_distance);
    hatchling.degree_angle_incr_dir = shot_incr_dir;
    if (friendly) hatchling.befriend();
    sound_play_enemy_shot();
}

// Covers the side that the fast beam leaves free.
void o_medusa::fire_side_stream() {
    // The pattern is built anew on each call, so the count and angle vary from one volley to the
    // next. With laser_dir 1 the beam lies between 285 and 310 and the stream is centred between
    // 230 and 275.
    const RingPattern stream{.radius = 26,
                             .unit_range = 8,
                             .num_per_1un = rng.whole(1, 3),
                             .rotation = 270 - laser_dir * rng.whole(-5, 40),
                             .time_int = 7,
                             .obj = pool_fangs};
    bullet_hell_generator_friendunit(position(), stream, bullet_hell_array0, {s_medusa_projectile4_friend});
}
