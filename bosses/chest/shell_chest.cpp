/*
 * Runs one chest of the shell game. It flies in, idles until `slide_to` sends it to a new place,
 * and drops back to idle when the slide is over. Once broken it asks its parent, through
 * `decide_game`, whether this break counts, and then bursts with gems or empty.
 */
#include "bosses/chest/shell_chest.h"

#include "art/bosses/chest.h"
#include "bosses/chest/chest.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/easing.h"
#include "engine/random.h"

namespace {

constexpr SmokeRing outer_smoke{.count = 5, .radius = 26, .jitter = {8, 8}};
constexpr SmokeRing inner_smoke{.count = 2, .radius = 10, .jitter = {3, 3}};

}  // namespace

void o_chest_summoned1::create() {
    Summon::create();
    sprite = s_chest_summoned;
}

void o_chest_summoned1::step() {
    Summon::step();

    switch (state) {
        case summon_state_new:
        case summon_state_arriving:
            if (arrive()) state = chest_summoned_state_idle;
            break;
        case chest_summoned_state_idle:
            if (gem_box && parent && parent->state == chest_boss_state_pick) leak();
            break;
        case chest_summoned_state_swap: slide(); break;
        case boss_state_defeated:
            // The tests run from left to right, so `decide_game` is asked on the first step of
            // this state alone, and not without a parent. A chest that is told false does not
            // burst.
            if (!is_state_switched || !parent || !parent->decide_game(gem_box)) break;
            if (gem_box) {
                burst_with_gems();
            } else {
                burst_empty();
            }
            break;
    }
}

void o_chest_summoned1::slide_to(double place, double frames) {
    start_x = x;
    dest.x = place;
    shuffle_time_duration = frames;
    // At a low frame rate one swap follows another without an idle step, and must still start its own count.
    state_prev = chest_summoned_state_idle;
    state = chest_summoned_state_swap;
}

void o_chest_summoned1::slide() {
    // The count is capped at the duration, so a late step lands on `dest.x` and not beyond it:
    // with 20 frames, a count of 21.5 is eased as 20.
    x = ease_inout_circ(std::min(state_count, shuffle_time_duration), start_x, dest.x - start_x, shuffle_time_duration);
    after(shuffle_time_duration, chest_summoned_state_idle);
}

// A hint for a player who has lost track, and power for one who has run out.
void o_chest_summoned1::leak() {
    // Time counts here only while the chest idles during the boss's pick, and what is left carries
    // over to the next pick.
    overflow_time -= time_delta();
    if (above(overflow_time, 0)) return;
    create_gem(2, position());
    overflow_time = rng.whole(360, 720);
}

void o_chest_summoned1::burst_with_gems() {
    shake.set(2, 6);
    create_round_smoke_round(position(), outer_smoke, part_anim_smoke);
    create_round_smoke_round(position(), inner_smoke, part_anim_smoke_lime);
    for (int i = 0; i < 20; ++i) {
        const double sideways = rng.whole(-3, 3);
        create_gem(2, position(), {sideways, 1.0 * rng.whole(4, 7)});
    }
    damage_to_boss(battle.boss_hp_max / 5, *this, this);
}

void o_chest_summoned1::burst_empty() {
    shake.shakey = 4;
    create_round_smoke_round(position(), outer_smoke, part_anim_smoke_red);
    // The tally lives on the boss, and is skipped if the battle's boss is not an `o_chest`.
    if (o_chest* chest = fought_boss<o_chest>()) ++chest->empty_chests_opened;
}
