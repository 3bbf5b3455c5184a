#pragma once

#include <array>

#include "bosses/common/boss.h"

class Member;

enum : int {
    fastfoods_state_rise = 8,
    fastfoods_state_gone = 9,
    fastfoods_state_watch = 10,
    fastfoods_state_summon = 11,
    fastfoods_state_watch_pair = 20,
    fastfoods_state_summon_left = 21,
    fastfoods_state_summon_right = 22,
};

// Ghost combo: a waiter who leaves the fighting to the meal, one course at a time and later two.
class o_fastfoods : public Boss {
public:
    struct Slot {
        Ref<Member> summoned_obj;
        int last_index = 0;  // so the hamburger is never a slot's first
    };

    void create() override;
    void step() override;

    std::array<Slot, 2> slots;
    int phase = 0;

private:
    Sprite get_state_data(int for_state) const override;

    void show_up();
    void rise();
    void watch_pair();
    void call_member(Slot& slot, double min_x, double max_x);
    void come_back_beaten();
};
