#pragma once

#include <array>

#include "bosses/fastfoods/member.h"

enum : int {
    hamburger_state_burgers = 20,
    hamburger_state_clusters = 30,
};

struct Ingredient {
    Sprite look = nullptr;
    Sprite friend_look = nullptr;
};
using Ingredients = std::array<Ingredient, 5>;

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

class o_hamburger : public Member {
public:
    static void create_pools();

    void create() override;

private:
    int choose_attack() override;
    void attack() override;
};
