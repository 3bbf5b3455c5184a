#pragma once

#include "combat/projectile.h"

enum : Pool {
    wizardlizard_pool_loops,
    wizardlizard_pool_pairs,
    wizardlizard_pool_thrown,
    wizardlizard_pool_bouncing,
    wizardlizard_pool_big_pairs,
    wizardlizard_pool_enlarging,
    wizardlizard_pool_crescents,
};

void create_wizardlizard_pools();

// A bullet that trails smoke and moves by a rule of its own.
class WizardSpell : public o_projectile {
public:
    void create() override;
    void step() override;

    Vec velocity;

protected:
    // Runs before each move.
    virtual void steer() {}
    // Adds that share of the way to the player to the sideways speed, until it is fast enough or has passed `last_y`.
    // It steers once a frame, however long the frame is, but not while time stands still.
    void home_in(double rate, double last_y);
    Vec towards_player() const;
};

// Does no harm, but doubles the size of the player, or of the boss if a shot carries it back.
class o_wizardlizard_projectile5 : public WizardSpell {
public:
    void create() override;
    void on_captured(o_projectile& shot) override {
        shot.scaleup = true;
        shot.enlarging_earns = ACV_WIZARDLIZARD;
    }

private:
    void steer() override { home_in(0.24, 170); }
};

// A heavy fireball that flies straight and bounces off the side walls. No attack casts one.
class o_wizardlizard_projectile4 : public o_projectile {
public:
    void create() override;
    void step() override;
};
