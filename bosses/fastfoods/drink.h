#pragma once

#include "bosses/fastfoods/member.h"
#include "combat/damage_area.h"

enum : int {
    drink_state_droplets = 20,
    drink_state_weave = 40,
    drink_state_low_droplets = 60,
    drink_state_twin_weave = 80,
};

class o_drink : public Member {
public:
    static void create_pools();

    void create() override;

private:
    struct Splash;
    struct Weave;

    int choose_attack() override;
    void attack() override;

    void throw_droplets(const Splash& splash);
    void fire_weaving(const Weave& weave);

    // Both hold for a cycle.
    double shot_dir = 0;
    bool friendly = false;
};

// A jet that pours down to the floor. Each drink has one, but none of its attacks turns it on.
class o_drink_damagearea1 : public o_damagearea {
public:
    void create() override;
    void step() override;
    void draw() override;

    Ref<o_drink> parent;
    bool active = false;
    double bottom_y = 0;
    double laser_count = 0;
    double laser_start_y = 0;
    double laser_change_y = 0;

private:
    void pour();
    void spray();

    Countdown part_count;
};
