#pragma once

#include <vector>

#include "bosses/common/boss.h"

enum : int {
    wattson_state_pause = 2,
    wattson_state_current = 20,
    wattson_state_thunder = 30,
    wattson_state_thunder_hold = 31,
    wattson_state_thunder_fall = 32,
    wattson_state_streams = 40,
};

// The current and the streams turn back this far from a side of the field.
constexpr double wattson_side_band = 16;

// Volta: a flickering zig-zag, bolts that hang in the air and then drop, and two bouncing streams.
class o_wattson : public Boss {
public:
    void create() override;
    void step() override;

    // Whether the bullets between the current's poles are solid just now.
    bool current_is_live() const { return above(current_blink.left, 45); }

private:
    // A line of bullets in runs: a head, bodies counting up to a tail, and bodies counting back to the next head.
    struct Current {
        double shot_x = 0;
        int shot_dir = 1;   // of the count
        int shot_dir2 = 1;  // of the line, sideways
        int current_count = 0;
        int current_max = 10;      // the tail's count
        bool current_ret = false;  // a side has turned the line, so no pole does, up to and including the next tail
        int current_num = 0;       // poles placed
        int shot_count_speed = 1;
        Countdown shot_count;

        // Counts on, and gives the pool of the bullet that comes there.
        Pool advance();
        void step_aside();
    };

    Sprite get_state_data(int for_state) const override;

    void raise_shields();
    void choose_attack();
    void start_current();
    void run_current();
    void plan_bolt();
    Vec add_bolt_segment(Vec from, double direction, double length);
    void lay_bolt();
    void drop_bolt();
    void fire_streams();

    int pre_state = 0;  // as if the current had just been, so that it never opens the fight

    Current current;
    Countdown current_blink;

    std::vector<Vec> thunder_proj_list;
    std::size_t thunder_proj_pos = 0;
    int thunder_count = 0;

    double shor_dir = 0;
    double shor_dir2 = 0;
};
