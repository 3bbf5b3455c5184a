/*
 * Checks the running game after a frame and throws a `Fault` that says what went wrong and, where
 * an instance is to blame, which and where. The numbers it reads on the way also feed a running
 * hash, so two runs can be compared by one value. The remaining checks are watchdogs: each adds up
 * how long a condition has lasted, starts again once it ends, and complains past a limit. Their
 * counts carry over from frame to frame, so one Inspector must see the frames of a run in order.
 */
#include "tools/harness/inspector.h"

#include <fmt/format.h>

#include <bit>

#include "app/boss_registry.h"
#include "combat/arena.h"
#include "combat/boss.h"
#include "combat/drops.h"
#include "core/battle_state.h"
#include "core/pause_menu.h"
#include "core/progress.h"
#include "engine/world.h"
#include "flow/battle/battle_flow.h"

namespace {

// Bullets may be inside the thickness of a wall, so the limit is the walls' outer edge.
constexpr Bounds behind_the_walls{
    arena::bullet_space.left - arena::wall_thickness, arena::bullet_space.top - arena::wall_thickness,
    arena::bullet_space.right + arena::wall_thickness, arena::bullet_space.bottom + arena::wall_thickness};

// In seconds. At 144 frames a second the hit-stop of a kill rounds the step to nothing for two of them.
constexpr double longest_stop = 5;
constexpr double longest_interlude = 20;
constexpr double longest_boss_state = 60;
constexpr double longest_drought = 30;

// The boss's own registry entry lists the states that last until the player acts; no time limit
// applies to them.
bool boss_may_wait(int state) {
    return boss_registry[progress.level_id].player_ends.contains(state);
}

bool round_may_wait(int state) {
    return state == round_state_fight || state == round_state_results || state == round_state_gameover_menu;
}

// Game time, which stands still with the clock, so pauses and hit-stops don't count towards the
// limits measured with it.
double scaled_seconds() {
    return time_delta() / frames_per_second;
}

// False if one of the values isn't a finite number.
bool mix(std::uint64_t& hash, std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) return false;
        // Rotating and multiplying at each step makes the order of the values matter, so the same
        // numbers in other places give another hash. The exact bits go in: the slightest
        // difference between two runs shows, even 0 against -0.
        hash = (std::rotl(hash, 23) ^ std::bit_cast<std::uint64_t>(value)) * 0x9E3779B97F4A7C15;
    }
    return true;
}

[[noreturn]] void blame(const Instance& instance, std::string_view what) {
    throw Fault(fmt::format("{} at ({:.1f}, {:.1f}) {}", class_name(instance), instance.x, instance.y, what));
}

void check_bullets() {
    for (const Fired& bullet : each<Fired>()) {
        if (!behind_the_walls.overlaps(Bounds{}.moved(bullet.position()))) blame(bullet, "is lost outside the walls");
    }
}

}  // namespace

void Inspector::inspect() {
    // Numbers come first, because a NaN fails every comparison and would slip through the limits
    // below.
    check_numbers();
    check_bullets();
    check_clock();
    check_round();
    check_boss();
    check_power();
}

void Inspector::check_numbers() {
    if (!mix(state_hash, {battle.hp, battle.boss_hp, battle.forcus_point, battle.chain_combo, battle.chain_high,
                          battle.timer, time_delta()})) {
        throw Fault("the battle's state holds something that is no finite number");
    }
    for (const Instance& it : each<Instance>()) {
        if (!mix(state_hash, {it.x, it.y, it.xscale, it.yscale, it.facing, it.frame, it.alpha})) {
            blame(it, "has a place or a look that is no finite number");
        }
    }
    for (const o_boss_parent& unit : each<o_boss_parent>()) {
        if (!mix(state_hash, {static_cast<double>(unit.state), unit.state_count, unit.hp})) {
            blame(unit, "has a state that is no finite number");
        }
    }
}

void Inspector::check_clock() {
    // Counted by `frame_seconds()`, as the scaled time is 0 for as long as the clock is stopped.
    // An open pause menu is a proper reason to stop, and resets the count.
    seconds_stopped = time_delta() > 0 || pause_menu_open() ? 0 : seconds_stopped + frame_seconds();
    if (seconds_stopped > longest_stop) throw Fault("the clock is stuck at 0");
}

void Inspector::check_round() {
    const game_levelclear_mgr* round = first<game_levelclear_mgr>();
    if (!round || round_may_wait(round->state)) {
        round_stay = {};
    } else if (round_stay.extend(round->state, scaled_seconds()) > longest_interlude) {
        throw Fault(fmt::format("the round is stuck in state {}", round_stay.state));
    }
}

void Inspector::check_boss() {
    const o_boss_parent* boss = battle.boss_obj.get();
    // Before the fight starts, and in states that wait for the player, the stay is dropped, so the
    // next state is timed from nothing.
    if (!boss || !battle.game_start || boss_may_wait(boss->state)) {
        boss_stay = {};
    } else if (boss_stay.extend(boss->state, scaled_seconds()) > longest_boss_state) {
        blame(*boss, fmt::format("is stuck in state {}", boss_stay.state));
    }
}

// Power comes only from bullets and gems.
void Inspector::check_power() {
    if (!battle.boss_obj) return;
    // A bullet or a drop still around may yet give power. Seeing one in a single frame sets the
    // drought back to 0.
    const bool stranded = battle.game_start && !battle.can_afford_shot() && !first<Fired>() && !first<o_drop>();
    seconds_stranded = stranded ? seconds_stranded + scaled_seconds() : 0;
    if (seconds_stranded > longest_drought) throw Fault("the player has no power and no way to get any");
}
