#pragma once

#include "bosses/common/boss.h"

enum : int {
    knight_state_regroup = 8,
    knight_state_raise_shields = 9,
    knight_state_unshielded_chooser = 11,
    knight_state_glyphs = 20,
    knight_state_sweep = 30,
    knight_state_sweep_back = 31,
    knight_state_heavy_glyphs = 40,
    knight_state_fast_sweep = 50,
    knight_state_fast_sweep_back = 51,
};

// Sir froggo: waits for the first blow behind a ring of shields, and fights harder while he has none.
class o_knight : public Boss {
public:
    void create() override;
    void step() override;

private:
    struct Sweep;

    Sprite get_state_data(int for_state) const override;

    bool follow_shields();
    void raise_shields(int count);
    void choose_attack(double wait, int glyphs, int sweep);
    void drop_glyphs(const PixelPattern& glyph);
    void swing(const Sweep& leg);

    double shield_reactive_count = 0;  // frames to the new ring, while he has none
    int straight_count = 0;            // legs of this sweep so far
};
