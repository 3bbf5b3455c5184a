#pragma once

#include "combat/projectile.h"

enum : Pool { mrballoon_pool_rings = 1, mrballoon_pool_weights, mrballoon_pool_bombs };

void create_mrballoon_pools();

// A puff of the air that drives a balloon along `heading`, let out `reach` pixels behind its centre.
void emit_jet(Ref<ParticleSystem> system, Vec centre, double heading, double reach);

// The balloon bomb: an animal that dives ever faster, and hurts the boss if it is shot down.
class o_mrballoon_projectile3 : public o_projectile {
public:
    void create() override;
    void step() override;
    void draw() override;

    // Sends it off along `direction` as a random animal.
    void launch(double direction);

private:
    void meet_wall(o_wall& wall) override;
    void user_event_returned_to_pool() override;

    double angle = 270;
    int character = 0;
    double age = 0;  // animates the limbs
    Countdown part_count;
};
