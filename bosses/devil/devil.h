#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/minions.h"

enum : int {
    devil_state_keeper = 10,
    devil_state_replace_left = 11,
    devil_state_replace_right = 12,
    devil_state_sink = 28,
    devil_state_glare = 29,
    devil_state_chooser = 30,
    devil_state_streams_in = 40,
    devil_state_streams_out = 41,
    devil_state_hearts = 50,
    devil_state_pairs = 60,
};

// Spinel: leaves the fight to two minions until it starts to hurt.
class o_devil : public Boss {
public:
    void create() override;
    void step() override;

    Ref<Summon> summoned_obj_1;  // left
    Ref<Summon> summoned_obj_2;  // right

private:
    Sprite get_state_data(int for_state) const override;

    void call(MinionSide side);
    void keep_minions();
    void miss_minion(int next);
    void sink();

    void choose_attack();
    void sweep_streams(double spin, double frames, int next_leg);
    void lay_hearts();
    void throw_pairs();
    bool beat(double period);

    double orig_orig_y = 0;   // the hover's height before she sinks
    double state_count2 = 0;  // since the last beat
    int legs = 0;
    double shot_x = 0;
};
