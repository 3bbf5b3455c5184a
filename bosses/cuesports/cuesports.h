#pragma once

#include "bosses/common/boss.h"

enum : int {
    cuesports_state_setup = 10,
    cuesports_state_play = 20,
};

// Panic mates: an unseen referee who lays out six racks of billiards. The balls do the damage as they leave the table.
class o_cuesports : public Boss {
public:
    void create() override;
    void step() override;
    void move_to_results(Vec at) override;
    void post_results_achievements() const override;

    int ball_num = 0;         // of this rack, still on the table
    int key_balls_early = 0;  // pocketed while other balls of their rack were left
    int stage_progress = 0;

private:
    void set_up_rack();
    void finish_rack();

    void rack_triangle();
    void rack_poles();
    void rack_jumpers();
    void rack_ring();
    void rack_moving_pocket();
    void rack_columns();
    void put_ball(Pool pool, Vec at);
};
