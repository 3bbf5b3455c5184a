#pragma once

#include "combat/projectile.h"

// The sniper's round: fast, and worth four bullets to the shot that catches it.
class o_spectralspy_projectile2 : public o_projectile {
public:
    void create() override;
};

// One round straight down, with the muzzle flash and the sound.
void fire_sniper_round(Vec muzzle, Pool pool);

// A turning sight at the player's height.
struct Sight {
    double sight_subimg = 0;

    // Several marks may share a frame; `turn` once after them.
    void draw(Sprite look, double x) const;
    void turn();

    // One drawn frame of the sniper's aim: moves `x` after the player, draws the sight there and turns it.
    void track_player(double& x);
};
