#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/sky_strikes.h"

enum : int {
    hazel_state_strike = 20,
    hazel_state_aim = 21,
    hazel_state_sweep = 30,
    hazel_state_bombs = 40,
    hazel_state_taunt = 49,
    hazel_state_chooser2 = 50,
    hazel_state_double_strike = 60,
    hazel_state_double_aim = 61,
    hazel_state_sweep2 = 70,
};

// Hazel: strikes on marked columns, sweeps of arrows, and a ticking bomb.
class o_hazel : public Boss {
public:
    struct ArrowSweep {
        double turn_speed = 0;  // degrees a frame
        double arc = 0;
        int fewest = 0;  // arrows in a burst, which may have two more
        double time_int = 0;
    };

    void create() override;
    void step() override;
    void draw() override;

private:
    Sprite get_state_data(int for_state) const override;

    void choose_attack();
    void choose_harder_attack();
    void begin_sweep(int sweep_state);
    void sweep(const ArrowSweep& arrows);
    void drop_bomb_on_entry();
    void rain();

    SkyStrikes strikes;
    double shot_dir_center = 0;  // the sweep's aim
    double shot_dir = 0;         // and the way it turns
    double shot_center = 0;      // the rain's column
    bool friendly = false;
};
