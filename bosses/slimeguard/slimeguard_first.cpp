/*
 * Keeps the guard in step with the tutorial panel, then hands over to the inherited fight. Both
 * sides talk through the panel's state: the guard sets it as the lessons start or are skipped, and
 * afterwards only reads it, changing its own state when the awaited lesson comes up. Beside this,
 * a timer drops gems for a player who can't afford a shot.
 */
#include "bosses/slimeguard/slimeguard_first.h"

#include "art/bosses/common.h"
#include "bosses/common/run_down.h"
#include "combat/drops.h"
#include "combat/pools.h"
#include "core/battle_state.h"
#include "core/debug.h"
#include "core/layers.h"
#include "engine/random.h"
#include "flow/tutorial.h"

namespace {

// The same shot as the plain slime's, but turned friendly once the base has set it up; it has a
// pool of its own so that a pattern can ask for it by number.
class o_slimeguard_projectile2 : public o_slimeguard_projectile1 {
    void create() override {
        o_slimeguard_projectile1::create();
        make_friend();
    }
};

constexpr Pool pool_friends = 1;

constexpr RingPattern slime_pairs(Pool pool) {
    return {.radius = 24,
            .unit_range = 8,
            .num_per_1un = 2,
            .unit_num = 5,
            .unit_int = 33,
            .rotation = 270,
            .time_int = 180,
            .obj = pool};
}
// Three shots 30 degrees apart. fire_mixed_rows() lays a hostile row at 277 over a friendly one at
// 263, so the two interleave with gaps of 14 and 16 degrees around straight down, 270.
constexpr RingPattern half_row(double rotation, Pool pool) {
    return {.radius = 24, .unit_num = 3, .unit_int = 30, .rotation = rotation, .time_int = 90, .obj = pool};
}

double gem_wait() {
    return rng.whole(180, 240);
}

}  // namespace

void o_slimeguard_first::create() {
    report_for_duty(1600);
    create_pool(pool_friends, kind<o_slimeguard_projectile2>, 20);
    inst_tutorial = spawn<hud_tutorial>({}, layer::instance_back);
    inst_tutorial->friend_look = s_slimeguard_projectile1_friend;
    gemdrop_time = gem_wait();
}

void o_slimeguard_first::step() {
    Boss::step();  // NOLINT(bugprone-parent-virtual-call): the lessons replace the plain guard's step
    if (state != boss_state_intro) hover();
    drop_gems_when_needed();

    switch (state) {
        case boss_state_intro:
            if (elapsed(60)) end_intro();
            break;
        case slimeguard_state_tutorial_wait:
            // Sent once, on the state's first step; repeating it would hold the panel at its first
            // lesson.
            if (is_state_switched) inst_tutorial->state = tutorial_step_move;
            follow_panel(tutorial_step_deflect, slimeguard_state_tutorial_deflect);
            break;
        case slimeguard_state_tutorial_deflect:
            bullet_hell_generator(position(), slime_pairs(pool_slime), bullet_hell_array0);
            follow_panel(tutorial_step_recharge, slimeguard_state_tutorial_recharge);
            break;
        case slimeguard_state_tutorial_recharge:
            fire_mixed_rows();
            follow_panel(tutorial_step_chain, slimeguard_state_tutorial_chain);
            break;
        case slimeguard_state_tutorial_chain:
            drop_pictures(90);
            // As if it had just picked the pictures, so that the fight opens with the fans.
            if (follow_panel(tutorial_step_break, boss_state_chooser)) pre_chosen = attack_picture;
            break;
        default: run_state(); break;
    }
}

// The order of the test matters: while the player can afford a shot, run_down() isn't called and
// the wait stands still. Each drop draws a new wait of 180 to 240, so a player who stays short
// gets another gem.
void o_slimeguard_first::drop_gems_when_needed() {
    if (battle.can_afford_shot() || !run_down(gemdrop_time)) return;
    gemdrop_time = gem_wait();
    create_gem(2, position());
}

void o_slimeguard_first::end_intro() {
    if (debug.debug_skip_tutorial) {
        inst_tutorial->state = tutorial_step_skipped;
        state = boss_state_chooser;
    } else {
        state = slimeguard_state_tutorial_wait;
    }
}

void o_slimeguard_first::fire_mixed_rows() {
    bullet_hell_generator(position(), half_row(277, pool_slime), bullet_hell_array0);
    bullet_hell_generator(position(), half_row(263, pool_friends), bullet_hell_array1);
}

// Compares for equality, so the panel has to stay at a lesson until the guard has looked. Clearing
// the timer lets the next state's pattern start from its own beginning rather than partway through
// an interval.
bool o_slimeguard_first::follow_panel(int lesson, int next) {
    if (inst_tutorial->state != lesson) return false;
    state = next;
    bullet_hell_array0 = {};
    return true;
}
