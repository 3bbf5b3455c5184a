#pragma once

#include "combat/effects.h"
#include "engine/instance.h"

// Tourmaline's ghost, which mirrors her across the field and catches friends for her.
class o_ghost : public Instance {
public:
    void create() override;
    void begin_step() override { animation_speed = time_delta(); }
    void step() override;

private:
    SmokeTrail trail{.period = 10, .type = &part_explosion_smoke_m_lime};
};

// The reach of the king's sword.
class o_king_sword_col : public Instance {
public:
    void create() override;
    void step() override;
    void meetings() override;
    void end_step() override { count_down(active_time); }  // after the meetings, so that no frame of a swing is lost

    bool is_swinging() const { return above(active_time, 0); }

    double active_time = 0;  // frames in which the swing can still hit
};
