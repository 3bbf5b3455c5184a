#pragma once

#include "combat/arena.h"
#include "combat/state.h"

// A pocket.
class o_cuesports_goal : public Instance {
public:
    void create() override;
};

// Goes to and fro by a pixel a step, whatever the clock does.
class MovingPocket : public o_cuesports_goal {
public:
    void create() override;

protected:
    void shuttle(double& coordinate, double far_end);

private:
    int heading = 1;
};

class o_cuesports_goal_hor : public MovingPocket {
    void step() override { shuttle(x, level_width - 9); }
};

class o_cuesports_goal_ver : public MovingPocket {
    void step() override { shuttle(y, 192); }
};

enum : int {
    pole_state_new = 0,
    pole_state_standing = 1,
    pole_state_down = 20,
    pole_state_inactive = 21,
    pole_state_rising = 22,
    pole_state_removed = 100,
};

// Turns a ball or stops a shot, then lies down for a while.
class o_cuesports_pole : public Instance, public StateRecord {
public:
    void create() override;
    void begin_step() override { animation_speed = time_delta(); }
    void step() override;
    void meetings() override;

    bool is_standing() const { return state < pole_state_down; }
    void knock() { state = pole_state_down; }

    int hp = 99;

private:
    void go_down();
    void stand_at_own_depth() { depth = -static_cast<int>(y); }
};

class o_cuesports_pole_hp1 : public o_cuesports_pole {
public:
    void create() override;
};

// No rack uses these two.

class o_cuesports_bumper : public Instance {
public:
    void create() override;
};

class o_cuesports_wall : public o_wall {
public:
    o_cuesports_wall() : o_wall(Bounds{}) {}

    void create() override;
};
