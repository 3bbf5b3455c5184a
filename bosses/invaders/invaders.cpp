/*
 * Runs the fight from a boss parked outside the field. It waits, builds the grid, and then watches
 * invader_num, which the invaders lower as they go; at 0 it empties the boss's health and ends the
 * fight. UFOs and the count of the player's shots are handled after the switch, whatever the
 * state.
 */
#include "bosses/invaders/invaders.h"

#include "art/bosses/invaders.h"
#include "bosses/common/run_down.h"
#include "bosses/invaders/buddies.h"
#include "bosses/invaders/bullets.h"
#include "combat/damage.h"
#include "combat/player.h"
#include "core/battle_state.h"
#include "core/input_flags.h"
#include "core/layers.h"
#include "core/rooms.h"

namespace {

constexpr Vec offstage{-8, -8};

// From the bottom up.
constexpr std::array<Kind<o_invaders_summoned0>, 5> grid_rows{kind<o_invaders_summoned1>, kind<o_invaders_summoned1>,
                                                              kind<o_invaders_summoned2>, kind<o_invaders_summoned2>,
                                                              kind<o_invaders_summoned3>};
constexpr int grid_columns = 6;
constexpr Vec grid_corner{16, 100};
// The negative y stacks the rows upwards, from 100 to 32 for the fifth. The columns run from x 16
// to 96.
constexpr Vec grid_spacing{16, -17};
constexpr double row_delay = 4;

constexpr double ufo_period = 300;
// What the next UFO is worth, by the number of shots fired.
constexpr std::array ufo_damage{150, 50, 100, 100, 50, 150, 50, 300, 100, 50, 150, 100, 50, 100, 50};

}  // namespace

void o_invaders::create() {
    // The whole grid costs 12 x 5 + 12 x 25 + 6 x 40 = 600, half of this. UFOs take more, and the
    // last invader's end takes whatever is left.
    boss_init(1200);
    create_invaders_pools();
    move_to(offstage);
    ufo_time = ufo_period;
}

Sprite o_invaders::get_state_data(int for_state) const {
    return for_state == boss_state_defeated ? s_invaders_defeated : nullptr;
}

void o_invaders::step() {
    Boss::step();

    switch (state) {
        case boss_state_hidden:
            if (after(90, boss_state_intro)) build_grid();
            break;
        case boss_state_intro:
            if (after(60, invaders_state_fight)) comment(Emoji::squinting, {level_width / 2.0 - offstage.x, 90});
            break;
        case invaders_state_fight:
            if (invader_num > 0) break;
            battle.boss_hp = 0;
            start_kill_hit_stop();
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent); break;
    }
    send_ufos();
    count_shots();
}

// From where it waits, the defeated picture would reach into the field's corner.
void o_invaders::draw() {
    if (result) Boss::draw();
}

void o_invaders::build_grid() {
    for (int row = 0; row < std::ssize(grid_rows); ++row) {
        for (int column = 0; column < grid_columns; ++column) {
            const Vec post = grid_corner + Vec{column * grid_spacing.x, row * grid_spacing.y};
            o_invaders_summoned0& invader = grid_rows[row].spawn(post, layer::instances);
            invader.parent = *this;
            // The rows start 0, 4, 8, 12 and 16 frames late, all within the 17 frames between
            // steps, so each step runs up the grid as a wave.
            invader.move_count.left = row * row_delay;
            ++invader_num;
        }
    }
}

void o_invaders::send_ufos() {
    if (!run_down(ufo_time)) return;
    // The worth is read as the UFO sets off, so shots fired while it crosses count towards the
    // next one.
    spawn<o_invaders_ufo>({level_width, 24}, layer::instances).damage = ufo_damage[ufo_damage_pos];
    ufo_time = ufo_period;
}

// The player has paid for the shot by now, so one that empties the gauge isn't counted.
void o_invaders::count_shots() {
    const bool can_fire = player().state == player_state_ready || player().state == player_state_shot;
    if (can_fire && battle.controlable && input.is_select_pressed && battle.can_afford_shot()) {
        // Goes round the table, so the 15th shot comes back to the first entry.
        ufo_damage_pos = (ufo_damage_pos + 1) % ufo_damage.size();
    }
}
