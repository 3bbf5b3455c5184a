#pragma once

#include "combat/boss.h"
#include "combat/shield.h"

constexpr Pool shogun_pool = 1;

// The throwing star, which all his patterns fire.
class o_shogun_projectile1 : public o_projectile {
    void create() override;
};

// The two halves of a weapon's end: what it costs the boss, as a fraction of his full health, with its gems,
void pay_for_weapon(o_boss_parent& weapon, double fraction);
// and the smoke, the jolt and the shield pickups, in so many throws of so many.
void shatter_weapon(Vec at, int throws = 3, int pickups = 1);

// A weapon that is a unit of its own. The game's shogun has none: his are only a gauge.
class WeaponPart : public o_summoned_parent {
public:
    // Health and cost are fractions of the boss's full health.
    struct Worth {
        double health = 0;
        double cost = 0;
        int throws = 0;
        int pickups = 0;
    };

    void step() override;

protected:
    void part_init(Sprite look, const Worth& its_worth, int idle_state);

private:
    Worth worth;
    int first_state = 0;
};

class o_shogun_weapon : public WeaponPart {
    void create() override;
};

// Stands where it is put. No attack raises one.
class o_shogun_shield1 : public o_shield {
    void create() override;
};
