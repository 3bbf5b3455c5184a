#pragma once

#include "bosses/common/burgers.h"
#include "bosses/common/summon.h"

class o_fastfoods;

enum : int { member_state_wait = summon_state_ready };

enum : Pool {
    pool_falling_fries = 1,
    pool_burgers,
    pool_droplets = pool_ingredients + 1,
    pool_cluster_riders,
    pool_fan_fries,
    pool_weaving_shots,
};

// One course of the ghost combo. It drops in, circles, and keeps to one attack until it falls.
class Member : public Summon {
public:
    void create() override;
    void step() override;

    Ref<o_fastfoods> parent;

protected:
    static constexpr double friend_rarity = 20;

    // The state of the attack that it will keep.
    virtual int choose_attack() = 0;
    virtual void attack() = 0;
    virtual void vanish();

    bool in_second_phase() const;

    Emoji greeting = Emoji::none;

private:
    void drop_in();
};
