/*
 * Runs the beamer's fight around waves of marshmallows. While a wave stands, he repeats a series
 * of signal, laser and rest; once the last marshmallow is gone, he breaks off, throws a barrage
 * and goes back to the intro state, which summons a wave one larger. A single laser and a single
 * set of guide lines are spawned at creation and used again for each shot. The bullets come from
 * three pools that must exist before the first wave.
 */
#include "bosses/beamer/beamer.h"

#include "art/bosses/beamer.h"
#include "art/bosses/common.h"
#include "bosses/beamer/laser.h"
#include "bosses/common/bounce.h"
#include "bosses/common/marshmallow.h"
#include "combat/pools.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

class o_beamer_projectile2 : public BouncingBullet {
    void create() override {
        BouncingBullet::create();
        wear(s_beamer_projectile2, s_umbrella_projectile1_friend);
        roll_friend();
    }
    void step() override {
        BouncingBullet::step();
        fly_to_floor({.ay = 0.09, .ax = -0.07});
    }
};

enum : Pool { pool_lumps = 1, pool_barrage, pool_biscuits };

constexpr double laser_duration = 60;
constexpr int shot_num_max = 3;
constexpr Vec guide_offset{-4, 5};

// Larger waves are made of weaker marshmallows: 10 for one, 5 each for two, 2 each for three, and
// 1 each from four on. The size must be at least 1, which holds because summoned_num_max starts
// there and only grows.
double marshmallow_hp(int wave_size) {
    constexpr double by_size[]{10, 5, 2, 1};
    return by_size[std::min(wave_size, 4) - 1];
}

}  // namespace

void o_beamer::create() {
    boss_init(110);
    create_pool(pool_lumps, kind<o_beamer_projectile1>);
    create_pool(pool_barrage, kind<o_beamer_projectile2>);
    create_pool(pool_biscuits, kind<o_beamer_projectile3>);
    set_hover({.length = level_width / 2.0 - 40});
    orig.y = 95;

    inst_laser = spawn<o_beamer_damagearea1>(position(), depth + 90, *this);
    inst_lasersignal = make_guide_lines();
}

Sprite o_beamer::get_state_data(int for_state) const {
    switch (for_state) {
        case beamer_state_laser: return s_beamer_laser;
        case beamer_state_break: return s_beamer_break;
        case beamer_state_barrage:
        case boss_state_defeated: return s_beamer_barrage;
        default: return s_beamer;
    }
}

void o_beamer::step() {
    Boss::step();
    sway();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            // The wave is summoned in the same step that enters the chooser, so the count at the
            // end of step already finds it.
            if (after(60, boss_state_chooser)) summon_wave();
            break;
        case boss_state_chooser:
            if (after(40, beamer_state_signal)) shot_num = 0;
            break;
        case beamer_state_signal:
            // Done on the first step of the state only; the lines are placed once at his position.
            if (is_state_switched) inst_lasersignal->show(position() + guide_offset, 270, 1, 45);
            after(50, beamer_state_laser);
            break;
        case beamer_state_laser:
            if (is_state_switched) inst_laser->start(laser_duration);
            after(laser_duration, beamer_state_laser_rest);
            break;
        case beamer_state_laser_rest:
            // The call to after has already moved to the signal; the third laser of a series
            // overrides that with the chooser, which adds its pause and starts the count again.
            if (after(180, beamer_state_signal) && ++shot_num >= shot_num_max) state = boss_state_chooser;
            break;
        case beamer_state_break:
            if (after(80, beamer_state_barrage)) bullet_hell_array0 = {};
            break;
        case beamer_state_barrage:
            barrage();
            // The intro doubles as the pause between waves, and the next one reads the raised
            // number.
            if (after(240, boss_state_intro)) ++summoned_num_max;
            break;
        case boss_state_defeated:
            smoulder(DefeatSmoke::sounding);
            if (is_state_switched) inst_laser->active = false;
            break;
    }
    // Relies on the order of the state codes: the range runs from the chooser through signal,
    // laser and rest, while break and barrage lie above it and cannot trigger this again. It
    // stands after the switch so that it overrides any change made there.
    if (state >= boss_state_chooser && state <= beamer_state_laser_rest && count_of<o_marshmallow>() == 0) break_off();
}

void o_beamer::sway() {
    circular_dir_speed = state == beamer_state_laser ? 2.8 : 1.8;
    // He holds still during the signal so that the guide lines keep matching him, and again while
    // he is broken off.
    if (state != beamer_state_signal && state != beamer_state_break) hover();
}

void o_beamer::summon_wave() {
    for (int i = 0; i < summoned_num_max; ++i) {
        summon_marshmallow(*this, pool_lumps, pool_biscuits).hp = marshmallow_hp(summoned_num_max);
    }
}

void o_beamer::break_off() {
    // Cuts a running laser short through its own timer; the next start sets the duration afresh.
    inst_laser->laser_duration = 0;
    state = beamer_state_break;
}

void o_beamer::barrage() {
    if (!bullet_hell_generator_manual(10, 0, 1, bullet_hell_array0)) return;
    auto& drop = create_projectile_from_pool<BouncingBullet>(position(), pool_barrage);
    // Whole degrees from 45 to 135 throw the drop upwards, leaning to either side.
    drop.throw_at(along(rng.whole(45, 135), 3));
    if (drop.velocity.x == 0) drop.vector_sign_x = 0;  // straight up, it takes to neither side
}
