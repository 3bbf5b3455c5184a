#pragma once

#include "combat/projectile.h"
#include "combat/prototype/entity.h"

enum : int {
    enemy_state_start = 0,
    enemy_state_roam = 10,
    target_state_swell = 20,
    target_state_burst = 30,
    shooter_state_aim = 20,
    shooter_state_fire = 21,
    shooter_state_rest = 22,
    enemy_state_dead = 200,
    enemy_state_hitstop = 210,
    enemy_state_knockback = 220,
};

// A small enemy that a hit freezes and then knocks back.
class o_enemy : public o_entity {
public:
    void end_step() override;
    void draw() override;

    Vec knockback;
    double knockback_resist = 1;

protected:
    // Runs the blink and the flash down.
    void enemy_update();
    // Starts them, on a state's first step.
    void enemy_damaged_state();
    void enemy_hitstop_state();
    void enemy_knockback_state();

    int state_default = enemy_state_start;

private:
    static constexpr double hitstop_duration = 6;
    static constexpr double knockback_duration = 20;

    double hitstop_count = 0;
    double knockback_count = 0;
    double damaged_blinking_count = 0;
    double damaged_blinking_count_b = 0;  // the blink's phase, 0 to 4
    double damaged_flashing_count = 0;
};

void damage_to_enemy(o_enemy& target, double damage);

// What the target and the shooter share: they fly through walls, and differ only in `behave`.
class FlyingEnemy : public o_enemy {
public:
    void create() override;
    void step() override;

protected:
    // One step of the states from `enemy_state_roam` up to `enemy_state_dead`.
    virtual void behave() = 0;
};

// Creeps up on the player, swells and bursts.
class o_target : public FlyingEnemy {
public:
    void create() override;

private:
    void behave() override;
    void chase();
    void burst();
};

// Patrols from side to side, and stops to fire at the player.
class o_shooter : public FlyingEnemy {
public:
    void create() override;

private:
    void behave() override;
    void patrol();
    void fire() const;

    double move_speed = 1;
};

class o_shooter_bullet : public o_projectile {
public:
    void create() override;
};

class o_zako_explosion : public o_entity {
public:
    void create() override;
    void step() override;
};

class o_zako_explosion_debri : public Debris {
public:
    void create() override;
    void step() override;

private:
    double life = 20;
};
