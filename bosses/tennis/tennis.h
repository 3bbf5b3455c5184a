#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/tennis_ball.h"

enum : int {
    tennis_state_pause = 8,
    tennis_state_toss = 9,
    tennis_state_serve = 10,
    tennis_state_track = 11,
    tennis_state_windup = 14,
    tennis_state_swing = 15,
    tennis_state_recover = 16,
};

// Ace avocado: a tennis match to seven points.
class o_tennis : public Boss {
public:
    void create() override;
    void step() override;

    Ref<TennisBall> inst_ball;
    int rally_count = 0;
    int boss_score = 0;
    int player_score = 0;

private:
    Sprite get_state_data(int for_state) const override;

    void put_up_net();
    void serve();
    void track();

    bool get_acv = false;
};

// A board with a star for each point. The match is played without one.
class o_tennis_score_drawer : public Instance {
public:
    void create() override { depth += 90; }
    void draw() override;

    Ref<o_tennis> parent;
};
