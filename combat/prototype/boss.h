#pragma once

#include "combat/boss.h"

// The four patterns are this state and the three after it.
constexpr int prototype_boss_state_first_pattern = 20;

// The boss from before there were levels: three hit points, a circling hover and four rings.
class o_boss : public o_boss_parent {
public:
    void create() override;
    void begin_step() override { animation_speed = time_delta(); }
    void step() override;
    void draw() override;

private:
    Sprite get_state_data(int for_state) const override;

    void circle();
};
