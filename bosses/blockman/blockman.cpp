/*
 * Runs the fight as a loop of two states, a wait of 40 and a wave of 720, until defeat. Entering
 * the wave state asks plan_wave for a new grid; lower_wave then lets its rows go one at a time,
 * leading row first. release turns each cell into a block, a gunner or a pooled shot. All of them
 * get the same sinking speed, so the grid keeps its shape although its pieces move independently.
 */
#include "bosses/blockman/blockman.h"

#include "art/bosses/blockman.h"
#include "bosses/blockman/blocks.h"
#include "bosses/blockman/bullets.h"
#include "bosses/blockman/gunners.h"
#include "combat/pools.h"
#include "core/layers.h"

namespace {

constexpr double cell_size = 16;
constexpr Vec first_cell{17, 65};
constexpr double block_move_speed = 0.2;
constexpr double coin_heart_rate = 20;

}  // namespace

void o_blockman::create() {
    boss_init(500);
    // Made before any wave, since release and the gunners draw their shots from these pools.
    create_blockman_pools();
    set_hover({.length = 15, .speed = 1});
}

Sprite o_blockman::get_state_data(int for_state) const {
    switch (for_state) {
        case blockman_state_wave: return s_blockman_attack;
        default: return s_blockman;
    }
}

void o_blockman::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, blockman_state_wait)) comment(Emoji::boring);
            break;
        case blockman_state_wait:
            if (after(40, blockman_state_wave)) comment(Emoji::raisedeyebrow);
            break;
        case blockman_state_wave:
            lower_wave();
            after(720, blockman_state_wait);
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::sounding, Emoji::confounded); break;
    }
}

void o_blockman::move_to_results(Vec at) {
    Boss::move_to_results(at + Vec{0, 16});  // his showcase is taller than the frame: ears clear of his name
    play(s_blockman_showcase);
}

void o_blockman::lower_wave() {
    if (is_state_switched) {
        // count is raised before use, because plan_wave numbers waves from 1.
        block_id_list = plan_wave(++count);
        create_block_count = 0;
        create_block_time = {};
    }
    // A row sinks one cell in 16 / 0.2 = 80, so the next joins it without a gap. The size test
    // comes first and keeps the index below from running past the list. Six rows, the most a plan
    // holds, need about 480 of the state's 720.
    if (create_block_count == block_id_list.size() || !create_block_time.every(cell_size / block_move_speed)) return;

    const WaveRow& row = block_id_list[create_block_count++];
    for (int cell = 0; cell < row_num; ++cell) release(row[cell], first_cell + Vec{cell * cell_size, 0});
    if (create_block_count == block_id_list.size()) play(s_blockman);
}

// A large piece is centred on its 2 x 2 unit: noted at (49, 65), it appears at (57, 57).
void o_blockman::release(BlockId piece, Vec cell) {
    // A unit's second row enters behind its first, which is to say above it.
    const Vec at = is_large(piece) ? cell + Vec{cell_size / 2, -cell_size / 2} : cell;
    const auto block = [&](Kind<Block> object) {
        static_cast<Block&>(create_shield_static(object, at)).move_speed = block_move_speed;
    };
    const auto gunner = [&](Kind<Gunner> object) { object.spawn(at, layer::instances).move_speed = block_move_speed; };

    switch (piece) {
        case block_id_none: break;
        case block_id_breakable: block(kind<o_blockman_breakable>); break;
        case block_id_gem: block(kind<o_blockman_gem>); break;
        case block_id_brock: block(kind<o_blockman_brock>); break;
        case block_id_bomb: block(kind<o_blockman_bomb>); break;
        case block_id_summoned1: gunner(kind<o_blockman_summoned1>); break;
        case block_id_summoned2: gunner(kind<o_blockman_summoned2>); break;
        case block_id_summoned3: gunner(kind<o_blockman_summoned3>); break;
        case block_id_shot:
            create_projectile_from_pool_heartrate(at, blockman_pool_coin, coin_heart_rate).move_speed =
                block_move_speed;
            break;
    }
}
