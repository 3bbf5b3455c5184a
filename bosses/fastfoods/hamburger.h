/*
 * Declares the hamburger, a member with two attack states and no state of its own to keep.
 */
#pragma once

#include "bosses/common/burgers.h"
#include "bosses/fastfoods/member.h"

enum : int {
    hamburger_state_burgers = 20,
    hamburger_state_clusters = 30,
};

class o_hamburger : public Member {
public:
    static void create_pools();

    void create() override;

private:
    int choose_attack() override;
    void attack() override;
};
