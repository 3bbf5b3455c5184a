#pragma once

#include "combat/boss.h"

class o_invaders;

// A summon whose fall costs the boss a fixed amount.
class Bounty : public o_summoned_parent {
public:
    double damage = 10;

protected:
    // The defeated state: pays on entry. True once it has lasted 5 frames and the summon is gone.
    bool die();
};

enum : int { invader_state_new = 0, invader_state_march = 10 };

// One of the grid, marching to and fro and a little lower at each turn, until it is as low as the grid goes.
class o_invaders_summoned0 : public Bounty {
public:
    void step() override;

    bool is_plain_summon() const override { return false; }

    Ref<o_invaders> parent;
    Countdown move_count;

protected:
    // For `create`.
    void enlist(Sprite look, double health, double cost, Emoji farewell);

    virtual double next_interval() const;
    virtual void fire(Vec muzzle) = 0;

private:
    void march();
    void take_turn();
    bool has_clear_shot() const;

    Emoji last_word = Emoji::none;
    double leftend = 0;
    double rightend = 0;
    double lowest_y = 0;  // its own, so that the grid keeps its shape
    int unit_vector_x = 1;
    double shot_count = 0;
};

class o_invaders_summoned1 : public o_invaders_summoned0 {
    void create() override;
    void fire(Vec muzzle) override;
};

class o_invaders_summoned2 : public o_invaders_summoned0 {
    void create() override;
    double next_interval() const override;
    void fire(Vec muzzle) override;
};

class o_invaders_summoned3 : public o_invaders_summoned0 {
    void create() override;
    double next_interval() const override;
    void fire(Vec muzzle) override;
};

// Crosses the top of the field from right to left.
class o_invaders_ufo : public Bounty {
    void create() override;
    void step() override;
};
