#pragma once

#include "combat/prototype/entity.h"

class o_enemy;

enum : int { boomerang_state_held, boomerang_state_flying, boomerang_state_struck, boomerang_state_returning };

// A shot that finds its way back to a player.
class HomingShot : public o_entity {
public:
    void create() override;

protected:
    // One step towards `home`, pulled harder by `gain` each frame and trailing fire.
    void home_in(Vec home, double gain);
    // The shake and the power of a catch.
    static void reward_catch();

    double move_speed_return = 0;
};

// The boomerang: flies until it strikes something, then returns to its thrower and lets them throw again.
class o_projectile_returnable : public HomingShot {
public:
    explicit o_projectile_returnable(o_entity& thrower) : parent(thrower) {}

    void create() override;
    void step() override;
    void outside_room() override { stop(); }
    void meetings() override;

    // Along `aiming_dir`; each level of charge adds its plain speed once more.
    void launch(Vec from, int level);

private:
    void fly();
    void stop();
    void strike(const o_enemy& enemy);
    void lie_struck();
    void fly_back();

    Ref<o_entity> parent;
    int charge_level = 0;
};

// Swings out to one side and curves in on the player.
class o_projectile_return : public HomingShot {
public:
    void create() override;
    void step() override;
};

// Stretches out behind a shot, and fades once that is gone.
class o_projectile_trail : public Instance {
public:
    explicit o_projectile_trail(Instance& shot) : parent(shot) {}

    void create() override;
    void step() override;

private:
    Ref<Instance> parent;
};

// `angle` turned the shorter way towards `target`, by `limit` degrees at most.
double turned_towards(double angle, double target, double limit);

// Changes the power gauge, within its bounds.
void add_power(double amount);
