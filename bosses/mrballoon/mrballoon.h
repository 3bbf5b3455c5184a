#pragma once

#include "bosses/common/boss.h"

enum : int {
    mrballoon_state_inflate = 10,
    mrballoon_state_full = 11,
    mrballoon_state_flight = 12,
    mrballoon_state_rest = 13,
};

// Mr.balloon: fills up, and rushes off firing as the air runs out. When hurt he calls in balloon bombs.
class o_mrballoon : public Boss {
public:
    enum Pattern { scattered_rings, swaying_spokes, double_rings, with_weight, with_bombs };

    void create() override;
    void step() override;
    void draw() override;
    void post_results_achievements() const override;

    Pattern bullethell_type = scattered_rings;  // of this flight
    int bombs_landed = 0;                       // balloon bombs that reached the floor

private:
    static constexpr double radius_max = 16;

    Sprite get_state_data(int for_state) const override;

    void plan_flight();
    void inflate();
    Pattern next_pattern();
    void start_pattern(Pattern pattern);
    void fly();
    void fire();
    void fire_late_rings();
    void drop_bombs();

    double radius = radius_max;
    double dir = 0;  // the heading
    Sprite face_spr = nullptr;

    Vec start;
    Vec dest;
    double start_dir = 0;
    double dest_dir = 0;
    double move_duration = 0;

    int move_num = 3;          // flights since the last free pick
    int bullethell_type2 = 0;  // which rings go with the weight or the bombs
    int spin_dir = 1;
    double bullethell_spin_count = 0;
    double rot = 0;
    double rot2 = 0;
    double shot_count = 0;  // to the weight
    double shot_count_bomb = 10;
};
