#pragma once

#include "bosses/common/boss.h"

enum : int {
    slimeguard_state_fans = 20,
    slimeguard_state_picture = 25,
    slimeguard_state_wall = 30,
};

// A gob of slime.
class o_slimeguard_projectile1 : public o_projectile {
public:
    void create() override;
};

// Six turning fans of six, twice in each cycle.
constexpr RingPattern slime_fans(Pool pool) {
    return {.radius = 24,
            .unit_range = 36,
            .num_per_1un = 6,
            .unit_num = 6,
            .spin_speed = 1,
            .time_int = 90,
            .num_1timing = 2,
            .int_1timing = 10,
            .obj = pool};
}

// The slime guard without its lessons: the boss of the placeholder level, and what Putty boy copies.
class o_slimeguard : public Boss {
public:
    void create() override;
    void step() override;

protected:
    static constexpr Pool pool_slime = 0;

    // The guard's attacks, in the order of `pre_chosen`.
    enum Attack { attack_fans, attack_picture, attack_wall };

    void report_for_duty(double health);
    // One step of the states that are no lesson.
    void run_state();
    // One step of slime-shaped pictures, one each `period` frames.
    void drop_pictures(double period);

private:
    Sprite get_state_data(int for_state) const override;

    void choose_attack();

    int turn_count = 0;  // attacks since the last wall
};
