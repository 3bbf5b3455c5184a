#pragma once

#include "bosses/common/boss.h"

enum : int {
    capcup_state_pause = 2,
    capcup_state_ring = 20,
    capcup_state_ring_bursts = 21,
    capcup_state_windup = 30,
    capcup_state_rain = 31,
    capcup_state_rest = 32,
};

// Cap-cake: rings of icing, and rows of sprinkles with one friend to slip through.
class o_capcup : public Boss {
public:
    void create() override;
    void step() override;

private:
    Sprite get_state_data(int for_state) const override;

    void choose_attack();
    void rain();

    int hole_pos = 0;  // the friend's column in this pair of rows
};
