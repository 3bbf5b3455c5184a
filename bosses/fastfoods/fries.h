/*
 * Declares the fries, whose beats serve both phases while the other four attack states are split
 * between them.
 */
#pragma once

#include "bosses/fastfoods/member.h"

enum : int {
    fries_state_beats = 20,
    fries_state_cross_spin = 30,
    fries_state_spiral = 40,
    fries_state_down_spin = 60,
    fries_state_fan_spin = 70,
};

class o_fries : public Member {
public:
    static void create_pools();

    void create() override;

private:
    int choose_attack() override;
    void attack() override;
    void vanish() override;

    void beat();
    void turn_arms(int arms, double rotation);

    // Degrees. Set together with spin_dir, and only when an arm attack is chosen.
    double rot = 0;
    int spin_dir = 1;
    bool friendly = false;  // this cycle of beats
};
