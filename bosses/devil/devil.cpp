/*
 * Drives a fight in two phases. At first the devil only keeps a minion on each side, and replaces
 * a lost one after a pause. At 60 percent health it dismisses them, sinks, glares and enters the
 * chooser, which starts one of three attacks; each returns to the chooser when its time is up. The
 * attacks share legs, state_count2 and the two stream records, which the chooser resets.
 */
#include "bosses/devil/devil.h"

#include "art/bosses/devil.h"
#include "bosses/common/choosers.h"
#include "bosses/common/devil_bullets.h"
#include "combat/pools.h"
#include "core/easing.h"
#include "core/music.h"
#include "core/rooms.h"

namespace {

enum : Pool { pool_stars, pool_barbs, pool_flames, pool_forks, pool_bolts };

constexpr MinionPools minion_pools{.stars = pool_stars, .forks = pool_forks, .bolts = pool_bolts};
// The outward streams are left out because they are the second leg of the inward ones, never a
// start.
constexpr std::array attacks{devil_state_streams_in, devil_state_hearts, devil_state_pairs};

constexpr RingPattern stream(double rotation, double spin) {
    return {.radius = 36, .rotation = rotation, .spin_speed = spin, .time_int = 5, .obj = pool_stars};
}

// The right half of a heart, from its notch to its point.
constexpr Vec half_heart[] = {{0, 9}, {9, 0}, {18, 0}, {27, 9}, {27, 18}, {18, 27}, {9, 36}, {0, 45}};

void lay_heart(Vec top) {
    for (Vec offset : half_heart) {
        create_projectile_from_pool(top + offset, pool_barbs);
        // Mirrors the point to the left half. The notch and the tip lie on the axis and would get
        // two barbs each, so eight offsets make fourteen barbs.
        if (offset.x != 0) create_projectile_from_pool(top + Vec{-offset.x, offset.y}, pool_barbs);
    }
    sound_play_enemy_shot();
}

}  // namespace

void o_devil::create() {
    boss_init(1500);
    create_pool(pool_stars, kind<o_devil_projectile1>);
    create_pool(pool_barbs, kind<o_devil_projectile4>);
    create_pool(pool_flames, kind<o_devil_projectile5>);
    create_pool(pool_forks, kind<o_devil_projectile2>, 20);
    create_pool(pool_bolts, kind<o_devil_projectile3>, 20);
    set_hover({.length = 15, .speed = 1, .drop = 6});
    // sink overwrites orig.y on each step and needs a fixed height to ease from.
    orig_orig_y = orig.y;
}

Sprite o_devil::get_state_data(int for_state) const {
    if (for_state == boss_state_defeated) return s_devil_defeated;
    // Relies on the numbering of the states: from sink upwards the devil looks angry.
    return for_state >= devil_state_sink ? s_devil_angry : s_devil;
}

void o_devil::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            comment_on_entry(Emoji::boring);
            if (!after(60, devil_state_keeper)) break;
            call(minion_left);
            call(minion_right);
            break;
        case devil_state_keeper: keep_minions(); break;
        case devil_state_replace_left:
            // The new minion fills its slot in the step that returns to the keeper state, before
            // keep_minions looks again.
            if (after(60, devil_state_keeper)) call(minion_left);
            break;
        case devil_state_replace_right:
            if (after(60, devil_state_keeper)) call(minion_right);
            break;
        case devil_state_sink: sink(); break;
        case devil_state_glare: after(30, devil_state_chooser); break;
        case devil_state_chooser: choose_attack(); break;
        case devil_state_streams_in: sweep_streams(2, 50, devil_state_streams_out); break;
        case devil_state_streams_out: sweep_streams(-2, 60, devil_state_streams_in); break;
        case devil_state_hearts: lay_hearts(); break;
        case devil_state_pairs: throw_pairs(); break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::confounded); break;
    }
}

void o_devil::call(MinionSide side) {
    (side == minion_left ? summoned_obj_1 : summoned_obj_2) = call_minion(side, y, minion_pools);
}

void o_devil::keep_minions() {
    if (battle.boss_hp_at_most(0.6)) {
        state = devil_state_sink;
        dismiss_minion(summoned_obj_1);
        dismiss_minion(summoned_obj_2);
        // Without this return an empty slot would replace the sink state with one of the
        // replacement states.
        return;
    }
    // With both gone, the right one is replaced first.
    if (!summoned_obj_1) miss_minion(devil_state_replace_left);
    // When both are gone this overwrites the state set for the left one, whose slot is still empty
    // on the next visit and gets its turn then.
    if (!summoned_obj_2) miss_minion(devil_state_replace_right);
}

void o_devil::miss_minion(int next) {
    state = next;
    if (fx_rng.one_in(7)) comment(Emoji::slightly);
}

void o_devil::sink() {
    constexpr double frames = 160;

    comment_on_entry(Emoji::pouting);
    // The count is capped so that the last step can't ease past the end, 16 below the starting
    // height.
    orig.y = ease_inout_elastic(std::min(state_count, frames), orig_orig_y, 16, frames);
    after(frames, devil_state_glare);
}

void o_devil::choose_attack() {
    if (!elapsed(60)) return;
    state = attacks[pick_other(attacks.size(), pre_chosen)];
    bullet_hell_array0 = bullet_hell_array1 = {};
    // sweep_streams stops only when legs is exactly 4, so a second run with the old count would
    // never end.
    legs = 0;
    // A remainder from the last attack would bring the first beat forward.
    state_count2 = 0;
}

void o_devil::sweep_streams(double spin, double frames, int next_leg) {
    bullet_hell_generator(position(), stream(220, spin), bullet_hell_array0);
    // 220 and 320 lie 50 degrees either side of 270, and the opposite spins keep the two streams
    // mirrored.
    bullet_hell_generator(position(), stream(320, -spin), bullet_hell_array1);
    // Four legs of 50, 60, 50 and 60 frames. On the fourth the chooser replaces the next leg that
    // has just been set.
    if (after(frames, next_leg) && ++legs == 4) state = devil_state_chooser;
}

void o_devil::lay_hearts() {
    comment_on_entry(Emoji::hearteyes);
    if (beat(40)) {
        // A heart reaches 27 to each side of its centre, so this keeps it at least 5 inside the
        // level.
        const double centre_x = rng.whole(32, level_width - 32);
        lay_heart({centre_x, orig.y + rng.whole(10, 30)});
    }
    after(180, devil_state_chooser);
}

void o_devil::throw_pairs() {
    // Chosen once on entry, so all pairs of one attack start from the same column.
    if (is_state_switched) shot_x = level_width / 2.0 + rng.whole(-40, 40);
    if (beat(20)) {
        for (int side : {-1, 1})
            create_projectile_from_pool<Rebounding>({shot_x, y + 18}, pool_flames).launch(side, 0.7);
        sound_play_enemy_shot();
    }
    after(180, devil_state_chooser);
}

// True at the end of each period of the attack.
bool o_devil::beat(double period) {
    const bool due = at_least(state_count2, period);
    // The present step already counts towards the new period. With a period of 20 and steps of 1,
    // the count restarts at 1 and is due again exactly 20 steps later.
    state_count2 = (due ? 0 : state_count2) + time_delta();
    return due;
}
