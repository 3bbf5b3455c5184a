#pragma once

#include "bosses/common/boss.h"

enum : int {
    xiaolongbros_state_opening = 9,
    xiaolongbros_state_bombs = 20,
    xiaolongbros_state_windup = 30,
    xiaolongbros_state_rain = 31,
    xiaolongbros_state_rings = 40,
    xiaolongbros_state_fast_bombs = 50,
    xiaolongbros_state_fast_rings = 60,
    xiaolongbros_state_fast_windup = 70,
    xiaolongbros_state_fast_rain = 71,
};

// Xiao-long-bros: bombs, bouncy rain and rings, all twice as fast once a fifth of their health is gone.
class o_xiaolongbros : public Boss {
public:
    void create() override;
    void step() override;

private:
    Sprite get_state_data(int for_state) const override;

    void begin_attack(int index, bool fast);
    void wind_up(int next);
    void throw_bombs(double period);
    void rain(double period, double beat);
    void throw_rings(double period);

    Countdown shot_count;
    Countdown sound_time;
};
