#pragma once

#include "bosses/common/slimeguard.h"

class hud_tutorial;

enum : int {
    slimeguard_state_tutorial_wait = 40,
    slimeguard_state_tutorial_deflect = 42,
    slimeguard_state_tutorial_recharge = 43,
    slimeguard_state_tutorial_chain = 50,
};

// Slime guard: fires what each of the tutorial's lessons needs before it fights in earnest, and never lets
// the player run out of power for long.
class o_slimeguard_first : public o_slimeguard {
public:
    void create() override;
    void step() override;

private:
    void drop_gems_when_needed();
    void end_intro();
    void fire_mixed_rows();
    // Goes to `next` once the panel has reached that lesson, and says whether it did.
    bool follow_panel(int lesson, int next);

    Ref<hud_tutorial> inst_tutorial;
    double gemdrop_time = 0;
};
