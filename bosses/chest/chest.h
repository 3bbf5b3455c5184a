#pragma once

#include <vector>

#include "bosses/common/boss.h"

class o_chest_summoned1;

enum : int {
    chest_boss_state_set_out = 20,
    chest_boss_state_wait = 21,
    chest_boss_state_fill = 22,
    chest_boss_state_close = 23,
    chest_boss_state_shuffle = 30,
    chest_boss_state_pick = 31,
    chest_boss_state_reveal = 32,
    chest_boss_state_settle = 33,  // between the shuffle and the pick
    chest_boss_state_windup = 40,
    chest_boss_state_dice = 50,
    chest_boss_state_rest = 51,
};

// Bookie box: a shell game, then a hail of dice, over and over.
class o_chest : public Boss {
public:
    void create() override;
    void step() override;

    // A chest has been broken. True if it is the game's first, the one that counts.
    bool decide_game(bool gem_box);
    void post_results_achievements() const override;

    int empty_chests_opened = 0;

private:
    Sprite get_state_data(int for_state) const override;

    void set_out_chests();
    void raise_barrier();
    void fill_gem_box();
    void plan_shuffle();
    void shuffle();
    void reveal();
    void throw_dice();

    std::vector<Ref<o_chest_summoned1>> summoned_list;
    Ref<o_chest_summoned1> target_summoned;
    bool decided = false;
    bool destroyed_gembox = false;

    int swaps_left = 0;
    double shuffle_time_duration = 0;
    // Neither of these two is ever reset.
    Countdown shuffle_time;
    Countdown shot_count;
    Countdown sound_time;
};
