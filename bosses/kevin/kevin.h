#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/summon.h"

enum : int {
    kevin_state_donut_rain = 30,
    kevin_state_rings = 40,
    kevin_state_drone = 50,
};

// Pastry pigeon: falling doughnuts, dense rings, and a drone that fights in his place while it lasts.
class o_kevin : public Boss {
public:
    void create() override;
    void step() override;

    Ref<Summon> summoned_obj_1;  // the drone

private:
    Sprite get_state_data(int for_state) const override;

    void choose_attack();
    void rain_donuts();
};
