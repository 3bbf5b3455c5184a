/*
 * Declares the puffer's states and class. The state numbers are compared by size as well as
 * matched: whatever is below puffer_state_puffing_up belongs to the first half of the fight, so a
 * new state's number decides its half.
 */
#pragma once

#include "bosses/common/boss.h"

enum : int {
    puffer_state_fans = 20,
    puffer_state_ring = 30,
    puffer_state_twin_rings = 35,
    puffer_state_puffing_up = 39,
    puffer_state_puffed_chooser = 40,
    puffer_state_arrowheads = 50,
    puffer_state_counter_rings = 60,
    puffer_state_crossing = 70,
};

// Spike: fills the field with thorns, and puffs up for worse at 70% health.
class o_puffer : public Boss {
public:
    void create() override;
    void step() override;

private:
    Sprite get_state_data(int for_state) const override;

    void run_state();
    void choose_attack(std::span<const int> attacks);
    void fire_opposed_rings(RingPattern ring, double second_rotation);
    void fire_crossing_volley();

    // Times the crossing volleys alone; cleared with each new attack.
    Countdown shot_count;
};
