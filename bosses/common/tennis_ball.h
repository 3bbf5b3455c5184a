#pragma once

#include "combat/projectile.h"

class o_boss_parent;

enum WhichBall { whichball_boss, whichball_player };

// A ball that shots knock back. Sent into a boss or out at the top it costs the boss health; if it gets past the
// player, it costs the player's. A descendant's `create` gives it its look.
class TennisBall : public o_projectile {
public:
    void create() override;
    void step() override;
    void outside_room() override { projectile_destroy(); }
    void meetings() override;

    // Sends it downward at a random slant.
    void serve(double speed);
    // Sends it straight away from a point, faster than it came.
    virtual void strike(Vec from, WhichBall striker);

    WhichBall whichball = whichball_boss;  // who struck it last

protected:
    TennisBall(double speed_gain, int points) : gain_per_strike(speed_gain), points_to_win(points) {}

    void meet_wall(o_wall& wall) override;
    void user_event_returned_to_pool() override;
    virtual void on_point(WhichBall /*winner*/) {}

private:
    void win_point(o_boss_parent* struck);
    void smoke_across_field(const ParticleType& inner) const;

    double gain_per_strike;
    int points_to_win;
};
