#pragma once

#include "bosses/common/summon.h"

class o_chest;

enum : int {
    chest_summoned_state_idle = 2,
    chest_summoned_state_swap = 3,
};

// A chest of the shell game. Once broken it waits for the boss to clear the table.
class o_chest_summoned1 : public Summon {
public:
    void create() override;
    void step() override;

    void slide_to(double place, double frames);

    Ref<o_chest> parent;
    bool gem_box = false;

private:
    void slide();
    void leak();
    void burst_with_gems();
    void burst_empty();

    double start_x = 0;
    double shuffle_time_duration = 0;
    double overflow_time = 600;
};
