/*
 * Runs a boss that circles a fixed point and fires ring patterns picked at random. It waits for
 * the battle to start, then goes from the chooser state to a pattern state and back until it is
 * defeated. Its bullets come from one pool, which `create` fills before a pattern can fire.
 */
#include "combat/prototype/boss.h"

#include "art/prototype.h"
#include "combat/pools.h"
#include "combat/prototype/enemies.h"
#include "core/battle_state.h"
#include "core/palette_list.h"
#include "engine/draw.h"
#include "engine/random.h"

namespace {

constexpr Pool pool_bullets = 0;
constexpr double bullet_dire_radius = 15;

// The arguments don't follow the field order: `ring(3, 3, 33, 1, 38, 2, 10)` sets `unit_num` 3,
// `num_per_1un` 3, `unit_range` 33, `spin_speed` 1, `time_int` 38, `num_1timing` 2 and
// `int_1timing` 10.
constexpr RingPattern ring(int fans, int per_fan, double width, double spin, double cycle, int volleys, double gap) {
    return {.radius = bullet_dire_radius,
            .unit_range = width,
            .num_per_1un = per_fan,
            .unit_num = fans,
            .spin_speed = spin,
            .time_int = cycle,
            .num_1timing = volleys,
            .int_1timing = gap,
            .obj = pool_bullets};
}

// Row i belongs to the state `prototype_boss_state_first_pattern` + i, so the last row's state
// must stay below `boss_state_defeated`.
constexpr std::array patterns{
    ring(9, 1, 0, 1, 28, 1, 0),
    ring(4, 1, 0, 0.5, 38, 2, 8),
    ring(3, 3, 33, 1, 38, 2, 10),
    ring(6, 1, 0, 0.1, 80, 4, 10),
};

}  // namespace

void o_boss::create() {
    boss_init(3);
    alpha = 1;
    create_pool(pool_bullets, kind<o_shooter_bullet>);
}

Sprite o_boss::get_state_data(int for_state) const {
    return for_state == boss_state_defeated ? s_boss_beaten : s_boss;
}

void o_boss::step() {
    o_boss_parent::step();
    if (state > boss_state_hidden && state < boss_state_defeated) circle();

    switch (state) {
        case boss_state_hidden:
            if (battle.game_start) state = boss_state_chooser;
            break;
        // The row count sets the range, and the same pattern may come twice running. It starts
        // firing in the next step.
        case boss_state_chooser: state = prototype_boss_state_first_pattern + rng.whole(0, patterns.size() - 1); break;
        case boss_state_defeated: boss_destroyed(false); break;
        default:
            bullet_hell_generator(position(), patterns.at(state - prototype_boss_state_first_pattern),
                                  bullet_hell_array0);
            after(240, boss_state_chooser);
            break;
    }
}

void o_boss::circle() {
    circular_dir = wrap(circular_dir + circular_dir_speed * time_delta(), 360);
    // Placed from the angle about `orig` rather than moved by steps, so rounding errors don't make
    // the circle drift.
    move_to(orig + along(circular_dir, circular_length));
}

void o_boss::draw() {
    notice_hit();
    // Has to exist before `draw_self`; without a recent hit it is given no colour.
    const Fog flash(above(damaged_flash, 0) ? std::optional(key_color_prim) : std::nullopt);
    draw_self();
    count_down(damaged_flash);
}
