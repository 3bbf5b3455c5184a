#pragma once

#include "combat/shot.h"

// Spectrum's shot. When it touches one of the player's, the newer of the two takes the older.
class o_darkalex_projectile0 : public o_projectile {
public:
    void create() override;
    void alarm(int) override { returnable = returnable_capture; }

    // Swallows the older shots that it touches, or gives itself up to a newer one.
    void duel();

    double time = 0;  // the fight's clock when it was fired

private:
    void swallow(o_player_arrow& shot);
};

// The falling ammunition, always a friend.
class o_darkalex_projectile1 : public o_projectile {
    void create() override;
    void step() override;

    Countdown part_count;
};

// A gem of the drain, on its way from the player to the boss. It is only a picture.
class o_darkalex_gem : public Instance {
    void create() override;
    void step() override;

    double time = 0;
    Vec start;
    Vec end;
};
