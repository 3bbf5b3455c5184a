#pragma once

#include <array>
#include <vector>

enum BlockId {
    block_id_none = -1,
    block_id_breakable,
    block_id_gem,
    block_id_shot,
    block_id_brock,
    block_id_bomb,
    block_id_summoned2,
    block_id_summoned1,
    block_id_summoned3,
};

// These take a whole unit of 2 x 2 cells, and are noted in its first cell only.
constexpr bool is_large(BlockId id) {
    return id == block_id_bomb || id == block_id_summoned2 || id == block_id_summoned3;
}

constexpr int row_num = 8;  // cells in a row
using WaveRow = std::array<BlockId, row_num>;

// The rows of a wave, the leading one first. Waves are numbered from 1.
std::vector<WaveRow> plan_wave(int wave);
