#pragma once

#include "bosses/common/beams.h"

// The pour of tea: a beam straight down from its owner, which widens as it starts and narrows away when it stops.
class o_beamer_damagearea1 : public Beam {
public:
    using Beam::Beam;

    void create() override;
    void step() override;
    void draw() override;

    void start(double frames);

private:
    static constexpr double laser_width_max = 16;
    static constexpr double laser_enlarge_duration = 20;
    static constexpr double laser_shrink_duration = 8;

    double laser_width = 0;
    double laser_enlarge_time = 0;
    double laser_shrink_time = laser_shrink_duration;
};
