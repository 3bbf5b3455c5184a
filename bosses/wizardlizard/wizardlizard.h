#pragma once

#include "bosses/common/boss.h"

enum : int {
    wizardlizard_state_loops = 20,
    wizardlizard_state_loops_pause = 21,
    wizardlizard_state_pairs = 30,
    wizardlizard_state_throw = 45,
    wizardlizard_state_big_loops = 50,
    wizardlizard_state_big_loops_pause = 51,
    wizardlizard_state_big_pairs = 55,
    wizardlizard_state_enlarge = 60,
    wizardlizard_state_big_throw = 80,
};

// Wizard lizard: spells that seek the player, twice the size from half health on.
class o_wizardlizard : public Boss {
public:
    void create() override;
    void step() override;

private:
    // Of a spell; the value is its scale.
    enum Size { small = 1, big = 2 };

    Sprite get_state_data(int for_state) const override;

    void choose_attack();
    void cast_loops(Size size, int pause);
    void cast_pairs(Size size);
    void throw_fireballs(Size size);
    void cast_enlarging_spell();

    bool half = false;  // the second set of attacks has begun
    Countdown shot_count;
    int bursts_done = 0;
    double burst_x = 0;
    int throw_side = 1;
};
