#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/sniper.h"

enum : int {
    spectralspy_state_opening = 4,
    spectralspy_state_leave = 5,
    spectralspy_state_vanished = 6,
    spectralspy_state_return = 7,
    spectralspy_state_triple_fans = 20,
    spectralspy_state_rest = 21,
    spectralspy_state_down_fans = 25,
    spectralspy_state_stream = 27,
    spectralspy_state_aim = 30,
    spectralspy_state_snipe = 31,
    spectralspy_state_hold_pose = 32,
    spectralspy_state_holster = 33,
    spectralspy_state_snipe_pairs = 40,
};

// No attack fires this one.
class o_spectralspy_projectile3 : public o_projectile {
public:
    void create() override;
};

// Spectral spy: bursts with a teleport between them, and a sniper's sight that hunts the player.
class o_spectralspy : public Boss {
public:
    void create() override;
    void step() override;
    void draw() override;

    double shot_x = 0;  // of the sight, and then of the muzzle

private:
    Sprite get_state_data(int for_state) const override;

    void puff() const;
    void vanish();
    void teleport();
    void choose_attack();

    void fire_triple_fans();
    void fire_down_fans();
    void fire_stream();
    void end_burst_after(double frames);

    void take_sniping_post();
    void snipe();

    int attacking = 0;  // the series to resume after a teleport, if any
    int bursts = 0;
    int spin_dir = 1;
    bool short_hop = false;  // the next teleport stays close
    Countdown shot_count;
    Sight sight;
};
