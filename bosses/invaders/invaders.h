#pragma once

#include "bosses/common/boss.h"

enum : int { invaders_state_fight = 10 };

// Space buddies. The boss itself is unseen: it sets up the grid, sends the UFOs and ends the fight.
class o_invaders : public Boss {
public:
    void create() override;
    void step() override;
    void draw() override;

    int invader_num = 0;  // alive or dying

private:
    Sprite get_state_data(int for_state) const override;

    void build_grid();
    void send_ufos();
    void count_shots();

    double ufo_time = 0;
    std::size_t ufo_damage_pos = 0;
};
