#pragma once

#include "combat/projectile.h"

// Springs down from where it is fired, through the floor and back onto it.
class DroppedBullet : public o_projectile {
public:
    void create() override;

protected:
    // One step of the drop. True in the step in which it first hits the bottom of its swing.
    bool drop();
    void meet_wall(o_wall& wall) override;

    bool landed = false;
    bool bottomed = false;
    double count = 0;  // frames since it was fired

private:
    double move_progress = 0;
};

// The sky strike. It needs no direction.
class o_hazel_projectile1 : public DroppedBullet {
public:
    void create() override;
    void step() override;
    void draw() override;

private:
    double trail_length = 0;
};
