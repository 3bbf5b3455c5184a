#pragma once

#include "bosses/common/beams.h"
#include "combat/patterns.h"

// Lamia's sweep attack and the patterns beside it, which Putty boy copies.

// The blossom of the ring and the star.
class o_medusa_projectile2 : public o_projectile {
public:
    void create() override;
};

// Three beams in turn, each from above the owner down through one side. Assign a fresh one for each attack.
struct BeamSweeps {
    static constexpr double time_limit = 420;  // for the attack's state

    bool start_next_frame = false;
    int shot_num = 0;
    Countdown shot_count;

    // Every step of the attack. True once the last beam is done.
    bool update(o_medusa_damagearea1& beam);
};

// A turning ring of seven.
void fire_side_ring(Vec centre, Pool pool, BulletHellData& data);

// Volleys of five, turned anew for each cycle.
struct SideStar {
    int num_1timing = 3;
    double int_1timing = 7;
    double shot_dir = 0;

    void fire(Vec centre, Pool pool, BulletHellData& data);
};
