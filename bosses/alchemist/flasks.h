#pragma once

#include "combat/projectile.h"

enum : Pool {
    alchemist_pool_small_flasks = 1,
    alchemist_pool_bursting_flasks,
    alchemist_pool_fireballs,
    alchemist_pool_bombs,
};

void create_alchemist_pools();

// A spinning thing that is lobbed: it eases sideways, rises a little and then plunges.
class Flask : public o_projectile {
public:
    void step() override;

    double change_x = 0;  // how far aside it lands

protected:
    // For `create`.
    void create_flask(double fall_frames);

private:
    double duration_y = 0;
    double time = 0;
};

// The big bomb. It explodes wherever it leaves play, unless a shot carries it back.
class o_alchemist_projectile4 : public Flask {
    void create() override;
    void user_event_returned_to_pool() override;
};
