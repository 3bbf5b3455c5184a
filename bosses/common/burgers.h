#pragma once

#include <array>

#include "combat/patterns.h"
#include "combat/projectile.h"

// A burger splits into this pool's bullets, whoever fired it.
constexpr Pool pool_ingredients = 3;

struct Ingredient {
    Sprite look = nullptr;
    Sprite friend_look = nullptr;
};
using Ingredients = std::array<Ingredient, 5>;

// The five, in their fixed order.
const Ingredients& burger_ingredients();
// All five in a random order.
Ingredients shuffled_ingredients();

// A burger, which falls apart into a fan of ingredients from `pool_ingredients`.
class o_hamburger_projectile1 : public o_projectile {
public:
    void create() override;
    void step() override;

    double breakpoint = 0;  // the y at which it does

private:
    void split();

    Ingredients list_ingr;
};

// An ingredient.
class o_hamburger_projectile2 : public o_projectile {
public:
    void create() override;
};

// Every step of the attack: a burger from `pool` each 24 frames.
void drop_burgers(Vec from, Pool pool, BulletHellData& timer);
