#pragma once

#include "bosses/blockman/wave.h"
#include "bosses/common/boss.h"

enum : int {
    blockman_state_wait = 10,
    blockman_state_wave = 20,
};

// Anubis: fires nothing himself, but lowers ever deeper waves of blocks, bombs and gunners.
class o_blockman : public Boss {
public:
    void create() override;
    void step() override;
    void move_to_results(Vec at) override;

    // Makes the piece of a cell, already sinking.
    void release(BlockId piece, Vec cell);

    int ankhs_caught = 0;  // of his accelerating shots, in this fight

private:
    Sprite get_state_data(int for_state) const override;

    void lower_wave();

    int count = 0;  // waves begun
    std::vector<WaveRow> block_id_list;
    std::size_t create_block_count = 0;  // rows released
    Countdown create_block_time;
};
