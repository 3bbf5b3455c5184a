/*
 * Drops burgers that fall to a chosen height and burst into a fan of five ingredients.
 * `drop_burgers` creates each one and sets its breakpoint, `step` watches for that height, and
 * `split` replaces the burger with bullets from `pool_ingredients`.
 */
#include "bosses/common/burgers.h"

#include "art/bosses/common.h"
#include "combat/pools.h"
#include "core/music.h"
#include "engine/random.h"

namespace {

constexpr Ingredients ingredients{{
    {s_hamburger_projectile2_ban, s_hamburger_projectile2_ban_friend},
    {s_hamburger_projectile2_cheese, s_hamburger_projectile2_cheese_friend},
    {s_hamburger_projectile2_lettuce, s_hamburger_projectile2_lettuce_friend},
    {s_hamburger_projectile2_patty, s_hamburger_projectile2_patty_friend},
    {s_hamburger_projectile2_tomato, s_hamburger_projectile2_tomato_friend},
}};

}  // namespace

Ingredients shuffled_ingredients() {
    Ingredients order = ingredients;
    rng.shuffle(order);
    return order;
}

const Ingredients& burger_ingredients() {
    return ingredients;
}

void o_hamburger_projectile1::create() {
    o_projectile::create();
    wear(s_hamburger_projectile1, s_hamburger_projectile1_friend);
    move_speed = 1.6;
    damage_rate = 4;
    // The firer has to set this after creation. Left at 0, it makes a burger split on its first
    // step at any y from 0 down.
    breakpoint = 0;
    list_ingr = shuffled_ingredients();
    roll_friend();
}

void o_hamburger_projectile1::step() {
    o_projectile::step();
    if (at_least(y, breakpoint)) split();
}

void o_hamburger_projectile1::split() {
    for (int k = 0; k < std::ssize(list_ingr); ++k) {
        o_projectile& piece = create_projectile_from_pool({x - 16 + 8 * k, y}, pool_ingredients);
        // The pieces start 8 pixels apart, from 16 left to 16 right, and fan out the same way from
        // 250 to 290 degrees; the middle one, k = 2, goes straight down at 270.
        piece.aim(250 + 10 * k);
        // A piece that is already a friend keeps its friend look, and a friendly burger then turns
        // all its pieces into friends.
        if (piece.is_hostile()) piece.sprite = list_ingr[k].look;
        if (is_friend()) piece.befriend(list_ingr[k].friend_look);
    }
    create_spawn_effect(position());
    projectile_destroy();
}

void o_hamburger_projectile2::create() {
    o_projectile::create();
    wear(ingredients[rng.whole(0, 2)].look, s_hamburger_projectile2_patty_friend);
    move_speed = 1.6;
    damage_rate = 2;
    roll_friend();
}

void drop_burgers(Vec from, Pool pool, BulletHellData& timer) {
    if (!bullet_hell_generator_manual(24, 0, 1, timer)) return;
    auto& burger =
        create_projectile_from_pool<o_hamburger_projectile1>({from.x + rng.whole(-16, 16), from.y + 8}, pool);
    burger.unit_vector = straight_down;
    // The burger starts 8 below `from`, so it falls 10 to 50 pixels before it splits.
    burger.breakpoint = from.y + 18 + rng.whole(0, 40);
    sound_play_enemy_shot();
}
