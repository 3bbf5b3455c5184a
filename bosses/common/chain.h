#pragma once

#include "combat/projectile.h"

// A bullet whose picture the firer picks. Lower ones are drawn behind higher ones, so that they seem to interlock.
class ChainLink : public o_projectile {
public:
    void create() override;
    void step() override;
};

enum : int { link_frame_flat, link_frame_diagonal };

// A link of the zig-zag chain.
class o_zinovia_projectile1 : public ChainLink {
public:
    void create() override;
};

// Lays links at one height, in flat and diagonal runs. They all fall at one speed, which draws the figure.
class ZigZagChain {
public:
    // When the attack is picked.
    void start();
    // In every step of the attack. The pool holds `o_zinovia_projectile1`.
    void lay(double y, Pool pool);

private:
    void lay_flat_run(double y, Pool pool);
    void lay_diagonal_link(double y, Pool pool);
    void begin_diagonal_run();
    // Moves on to the next link's place; at the edge of the field it turns round instead, and returns false.
    bool advance(double spacing);

    double chain_x = 0;
    int chain_dir = 1;
    bool chain_turn = false;  // a diagonal run is under way
    int chain_row = 0;        // its links still to come,
    int chain_row_count = 0;  // those laid,
    int friend_pos = 0;       // and the one that is a friend, which may lie beyond its end
    Countdown chain_count;
    Countdown sound_count;
};
