#pragma once

#include "bosses/common/boss.h"

enum : int {
    alchemist_state_small_flasks = 20,
    alchemist_state_bursting_flasks = 30,
    alchemist_state_bombs = 40,
};

// Dr.boom: lobs flasks from behind a ring of shields. Only his own bombs do him much harm.
class o_alchemist : public Boss {
public:
    void create() override;
    void step() override;

    double change_x = 0;     // how far aside this handful of small flasks goes
    int bombs_returned = 0;  // carried back and burst

private:
    Sprite get_state_data(int for_state) const override;

    void choose_attack();
    void throw_small_flasks();
    void lob_every(double period, Pool pool);

    double shot_count = 0;  // carries over from the bombs to the bursting flasks
};
