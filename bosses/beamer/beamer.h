#pragma once

#include "bosses/common/boss.h"

class o_beamer_damagearea1;
class o_medusa_lasersignal;

enum : int {
    beamer_state_signal = 19,
    beamer_state_laser = 20,
    beamer_state_laser_rest = 21,
    beamer_state_break = 30,
    beamer_state_barrage = 31,
};

// Tea time bros: a laser that marshmallows block. Each wave of them that falls brings a barrage and then a
// larger wave.
class o_beamer : public Boss {
public:
    void create() override;
    void step() override;
    // His lid flies high, and would cover his name.
    void move_to_results(Vec at) override { Boss::move_to_results(at + Vec{0, 13}); }

private:
    Sprite get_state_data(int for_state) const override;

    void sway();
    void summon_wave();
    void break_off();
    void barrage();

    Ref<o_beamer_damagearea1> inst_laser;
    Ref<o_medusa_lasersignal> inst_lasersignal;
    int summoned_num_max = 1;  // marshmallows in the next wave
    int shot_num = 0;          // lasers of this series
};
