/*
 * Alternates between aiming at several columns and raining strikes on them, for a set number of
 * volleys. Begin must come first, as it places the columns and clears the counters; aim and strike
 * then pass the archer back and forth through its state. Columns are placed before an aim starts
 * and made friendly or not in its first step, so the sights can show both in advance.
 */
#include "bosses/common/sky_strikes.h"

#include "art/bosses/common.h"
#include "bosses/common/choosers.h"
#include "combat/pools.h"
#include "core/music.h"
#include "core/rooms.h"

namespace {

constexpr int release_frame = 6;
constexpr double volley_frames = 7;
constexpr double column_margin = 32;

}  // namespace

void make_friend_or_heart(o_projectile& bullet) {
    bullet.befriend();
    if (rng.one_in(5)) bullet.create_heart();
}

void SkyStrikes::begin(const Rules& attack) {
    rules = attack;
    arrow_shot_count = 0;
    loosed = false;
    volley_left = 0;
    mark_columns();
}

void SkyStrikes::mark_columns() {
    for (Column& column : columns()) column.shot_center = rng.whole(column_margin, level_width - column_margin);
}

void SkyStrikes::aim(Unit& archer, int strike_state, int done_state) {
    if (archer.is_state_switched) {
        for (Column& column : columns()) column.friendly = group_roll(20);
    }
    // After the last volley the archer aims once more, and then goes to the done state.
    archer.after(rules.wait_duration, arrow_shot_count < rules.volleys ? strike_state : done_state);
}

void SkyStrikes::strike(Unit& archer, int aim_state) {
    // Read before the animation may be switched below, which could change the frame.
    const bool at_release = archer.reached_frame(release_frame);
    if (archer.reached_last_frame()) archer.play(s_hazel);

    // Checked ahead of the release, so the step after the last round ends the volley and fires
    // nothing. At one frame a step, 7 runs down over seven rounds.
    if (loosed && at_most(volley_left, 0)) {
        ++arrow_shot_count;
        loosed = false;
        mark_columns();
        archer.state = aim_state;
        return;
    }
    if (!loosed && at_release) {
        loosed = true;
        volley_left = volley_frames;
        next_strike = {};
    }
    if (!loosed) return;
    if (next_strike.every(1)) fire(archer.y + 16);
    volley_left -= time_delta();
}

void SkyStrikes::fire(double y) {
    for (const Column& column : columns()) {
        // The scatter is rolled anew for each strike, so a column's strikes spread around its
        // sight.
        const double x = column.shot_center + rng.whole(-rules.scatter, rules.scatter);
        o_projectile& strike = create_projectile_from_pool({x, y}, rules.pool);
        if (!column.friendly) continue;
        if (rules.hearts) {
            make_friend_or_heart(strike);
        } else {
            strike.befriend();
        }
    }
    sound_play_enemy_shot();
}

void SkyStrikes::draw_sights() {
    // Sights vanish while strikes fall, and also in the final aim unless the rules want them
    // there.
    if (loosed || (arrow_shot_count >= rules.volleys && !rules.sight_in_last_aim)) return;
    for (const Column& column : columns()) {
        sight.draw(column.friendly ? s_spectralspy_sight_friend : s_spectralspy_sight2, column.shot_center);
    }
    // Turned once after the loop, because the columns share a single sight.
    sight.turn();
}
