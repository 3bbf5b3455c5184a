#pragma once

#include "engine/instance.h"

// As a count: the gems of an ordinary hit, which give back about three quarters of a shot's cost.
constexpr double gems_for_a_hit = -1;
constexpr Vec usual_burst_speed{2, 1.5};

// A burst that fans out upward in one random direction. A speed of -1 means the usual one.
void create_gem(double count, Vec at, Vec speed = usual_burst_speed);
void create_drop_shield(double count, Vec at, Vec speed = usual_burst_speed);

// A gem: flies up, bounces on the floor, and refills the power gauge.
class o_drop : public Instance {
public:
    void create() override;
    void step() override;
    void meetings() override;

    Vec velocity;

protected:
    virtual void collect();

    double ax = -0.05;  // against the motion
    double ay = 0.15;
    int bounce_max = 2;

private:
    void fly();
    void glitter();

    double count = 20;  // until it can be collected
    int bounced = 0;
    double blink_count = 0;
    double spin_count = 0;
};

class o_drop_shield : public o_drop {
public:
    void create() override;

private:
    void collect() override;
};

// A sweep of two steps that turns the hostile bullets around it into gems.
class o_projectile_remover : public Instance {
public:
    void create() override;
    void alarm(int) override { destroy(); }
    void meetings() override;
};
