#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/chain.h"

enum : int {
    zinovia_state_pause = 2,
    zinovia_state_zigzag = 20,
    zinovia_state_sweep = 30,
    zinovia_state_triples = 40,
    zinovia_state_swing = 50,
    zinovia_state_swing_pause = 51,
};

// Chainette: chains that are laid, swept and swung.
class o_zinovia : public Boss {
public:
    void create() override;
    void step() override;

private:
    Sprite get_state_data(int for_state) const override;

    void choose_attack();
    void sweep();
    void swing_chain();

    ZigZagChain zigzag;

    Countdown shot_count;
    double shot_deg = 0;  // the sweep's phase

    // The swung chains.
    int chains_done = 0;
    int chain_num = 0;  // links of this one so far
    double chain_x = 0;
    double chain_dir = 0;
};
