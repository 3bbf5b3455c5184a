#pragma once

#include "combat/boss.h"

class o_doodem;

enum : int {
    twin_state_new = 0,
    twin_state_spread = 9,
    twin_state_ready = 10,
    twin_state_attack1 = 20,
    twin_state_attack2 = 30,
    twin_state_recall = 90,
    twin_state_retract = 91,
};

// Half of the body, circling the place where it split. Its damage is booked with the body, so it never falls itself.
class Twin : public o_summoned_parent {
public:
    void create() override;
    void step() override;

    Ref<o_doodem> parent;

protected:
    virtual void attack() = 0;
    // Leaves the body its angle for the next split.
    virtual void rejoin(o_doodem& body) const = 0;

    Emoji greeting = Emoji::none;
};

class o_doo : public Twin {
    void create() override;
    void user_event_damaged() override;
    void attack() override;
    void rejoin(o_doodem& body) const override;
};

class o_dem : public Twin {
    void create() override;
    void user_event_damaged() override;
    void attack() override;
    void rejoin(o_doodem& body) const override;

    double bullethell_ratation = 0;
    double bullethell_dir = 1;
};
