#pragma once

#include "combat/projectile.h"

class o_boss_parent;
class o_shield;

// The player's shot. It captures the bullets it meets, which grow its damage and ride along to the boss.
class o_player_arrow : public o_projectile {
public:
    void create() override;
    void begin_step() override { animation_speed = time_delta(); }
    void step() override;
    void meetings() override;
    void on_destroy() override;

    double time = 0;       // the fight's clock when it was fired
    bool is_high = false;  // fired during a Break
    Ref<Instance> target;  // what it struck

private:
    void meet_bullet(o_projectile& bullet);
    void meet_unit(o_boss_parent& unit);
    void meet_shield(o_shield& shield);
};

// A captured bullet riding around a shot, on whose behalf it captures and strikes.
class o_projectile_child : public Instance {
public:
    void begin_step() override { animation_speed = time_delta(); }
    void meetings() override;
    void end_step() override;

    Ref<o_projectile> parent;  // the final boss's shots carry riders too
    double len = 0;
    double dir = 0;            // around the parent, on top of its facing
    double angle_default = 0;  // its own facing, likewise

private:
    void meet_bullet(o_projectile& bullet);
    void meet_unit(o_boss_parent& unit);
    void meet_shield(o_shield& shield);
};

class o_projectile_child1 : public o_projectile_child {};

// One capture by `carrier`: its damage grows by a `share` of itself (2 at least) times `weight`, and it gains a rider
// that starts at `at` and looks like `caught`.
o_projectile_child& take_on_rider(o_projectile& carrier, const Instance& caught, Vec at, double share, double weight);
