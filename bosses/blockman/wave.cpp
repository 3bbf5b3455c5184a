/*
 * Plans a wave as a grid of cells, filled in units of 2 x 2, four to a row. The front units come
 * together as one line of a fixed list; those behind are drawn singly, from one list in wave 2 and
 * another from wave 3 on. write_unit spreads each choice over its four cells and adds the last
 * variation.
 */
#include "bosses/blockman/wave.h"

#include <algorithm>

#include "engine/random.h"

namespace {

constexpr int units_across = row_num / 2;
constexpr int most_unit_rows = 3;

constexpr BlockId harm = block_id_breakable;
constexpr BlockId gems = block_id_gem;
constexpr BlockId lane = block_id_shot;
constexpr BlockId wall = block_id_brock;
constexpr BlockId bomb = block_id_bomb;
constexpr BlockId scarab = block_id_summoned1;
constexpr BlockId pyramid = block_id_summoned2;
constexpr BlockId cat = block_id_summoned3;

// In all three lists, an entry is repeated to make it likelier.
constexpr std::array<std::array<BlockId, units_across>, 15> list_unit_1st{{
    {wall, wall, wall, wall},
    {harm, wall, wall, harm},
    {lane, harm, harm, wall},
    {wall, wall, harm, wall},
    {wall, harm, lane, harm},
    {scarab, wall, wall, harm},
    {harm, wall, wall, scarab},
    {harm, scarab, harm, lane},
    {lane, harm, harm, wall},
    {wall, harm, lane, harm},
    {harm, pyramid, wall, harm},
    {lane, gems, pyramid, wall},
    {wall, bomb, wall, wall},
    {wall, cat, wall, wall},
    {gems, harm, cat, wall},
}};
constexpr std::array early_units{harm, wall,    lane,    lane,    lane,   lane,   bomb,
                                 bomb, pyramid, pyramid, pyramid, scarab, scarab, scarab};
constexpr std::array late_units{harm, lane, lane, lane, bomb, bomb, pyramid, pyramid, scarab, scarab, cat, cat};

void write_unit(std::vector<WaveRow>& plan, int first_row, int first_cell, BlockId unit) {
    if (unit == harm) unit = rng.pick({harm, wall});

    for (int i = 0; i < 4; ++i) {
        BlockId& cell = plan[first_row + i / 2][first_cell + i % 2];
        // The cells are taken in the order (0,0), (0,1), (1,0), (1,1). A bomb stands in the first
        // and leaves the others empty, while a scarab, not being large, fills all four.
        cell = is_large(unit) && i > 0 ? block_id_none : unit;
        if ((unit == harm || unit == wall) && rng.one_in(6)) cell = gems;
    }
}

}  // namespace

std::vector<WaveRow> plan_wave(int wave) {
    // Waves 1, 2 and 3 get 2, 4 and 6 rows, and later ones 6. wave must be at least 1, as the
    // front units are written without a check.
    const int rows = 2 * std::min(wave, most_unit_rows);
    // New cells hold 0, which is block_id_breakable and not none, so the loops must write every
    // cell.
    std::vector<WaveRow> plan(rows);

    const auto front = rng.pick(list_unit_1st);
    for (int unit = 0; unit < units_across; ++unit) write_unit(plan, 0, 2 * unit, front[unit]);

    for (int row = 2; row < rows; row += 2) {
        for (int cell = 0; cell < row_num; cell += 2) {
            const BlockId drawn = wave <= 2 ? rng.pick(early_units) : rng.pick(late_units);
            // A lane of shots, once begun, runs to the wave's end.
            write_unit(plan, row, cell, plan[row - 2][cell] == lane ? lane : drawn);
        }
    }
    return plan;
}
