#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/rain.h"

enum : int {
    umbrella_state_drizzle = 20,
    umbrella_state_rows = 21,
    umbrella_state_big_drops = 30,
};

// Rainbrella: rain with a wandering lane, and big drops that burst. The results reward sparing its four clouds.
class o_umbrella : public Boss {
public:
    void create() override;
    void step() override;
    void post_results_achievements() const override;

private:
    Sprite get_state_data(int for_state) const override;

    void raise_shields();

    Countdown shot_count;  // runs on from one attack into the next
    RainLane lane;
};
