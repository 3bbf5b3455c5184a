#pragma once

#include "combat/comment.h"
#include "combat/projectile.h"

class o_cuesports;

enum WalkState {
    walkstate_start,
    walkstate_roll,  // or lying still
    walkstate_walk,
    walkstate_rest,
    walkstate_windup,
    walkstate_hitstop = 9,
};

// A billiard ball. It pays the boss when it leaves the table, however that comes about.
class Ball : public o_projectile {
public:
    void create() override;
    void step() override;
    void meetings() override;
    void outside_room() override { projectile_destroy(); }
    void on_sword(Vec sword) override;

    Ref<o_cuesports> parent;
    WalkState walkstate = walkstate_start;

protected:
    struct Traits {
        Sprite still = nullptr;
        Sprite rolling = nullptr;
        Sprite walking = nullptr;
        double bossdamage = 0;
        Emoji last_word = Emoji::none;
    };

    // For `create`.
    void take_traits(const Traits& own);

    // Each step of rolling that ends at speed 0.
    virtual void lie_still();
    virtual void walk();
    // The rest and the wind-up, for the kinds that move by themselves.
    virtual void bide_time() {}

    void meet_player() override;
    void user_event_returned_to_pool() override;

    void enter(WalkState next);
    void launch(Vec direction);
    // True, and on its way, if it lies too near the player.
    bool leave_player_zone();
    // True, and on its way down, if the player cannot get a shot at it.
    bool come_into_reach();
    bool within_reach() const;
    // One step of a walk; true once it is clear of the other balls and of the player's zone, or can go no further.
    bool walk_clear();
    void take_walking_step();
    double walking_step() const;

    Traits traits;
    double state_time = 0;

private:
    void roll();
    void knock_poles();
    void help_with_gems();
    void walk_away_from(const Ball& other);
    void hit(Ball& other);
    bool cushion_at(Vec step) const;
    // Turns it back if it would pass a wall or the table's top edge within that distance.
    void turn_at_cushions(double reach);

    double uncollidable_with_player_time = 0;
    double gemdrop_time = 0;
};

// The plain ball.
class o_cuesports_projectile0 : public Ball {
public:
    void create() override;
};

// The jumper, which keeps throwing itself at the player.
class o_cuesports_projectile1 : public Ball {
public:
    void create() override;

private:
    void lie_still() override;
    void walk() override;
    void bide_time() override;
};

// The key ball, which is worth most as the last of its rack.
class o_cuesports_projectile2 : public Ball {
public:
    void create() override;

private:
    void user_event_returned_to_pool() override;
};

// The wanderer.
class o_cuesports_projectile3 : public Ball {
public:
    void create() override;

private:
    void lie_still() override;
    void walk() override;
    void bide_time() override;

    bool bumps_into_something(Vec step) const;

    double walk_duration = 0;
};
