#include "bosses/fastfoods/hamburger.h"

#include "art/bosses/fastfoods.h"
#include "bosses/common/choosers.h"
#include "combat/cluster.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/music.h"

namespace {

constexpr Ingredients ingredients{{
    {s_hamburger_projectile2_ban, s_hamburger_projectile2_ban_friend},
    {s_hamburger_projectile2_cheese, s_hamburger_projectile2_cheese_friend},
    {s_hamburger_projectile2_lettuce, s_hamburger_projectile2_lettuce_friend},
    {s_hamburger_projectile2_patty, s_hamburger_projectile2_patty_friend},
    {s_hamburger_projectile2_tomato, s_hamburger_projectile2_tomato_friend},
}};

Ingredients shuffled_ingredients() {
    Ingredients order = ingredients;
    rng.shuffle(order);
    return order;
}

// A rider of the cluster.
class o_hamburger_projectile3 : public o_projectile_cluster_child {
    void create() override {
        o_projectile_cluster_child::create();
        wear(s_hamburger_projectile3, rng.pick(ingredients).friend_look);
        move_speed = 1.6;
        damage_rate = 2;
        roll_friend();
    }
};

// A turning ring of the five ingredients.
class o_hamburger_projectile_cluster1 : public o_projectile_cluster {
    void create() override {
        o_projectile_cluster::create();
        move_speed = 1.5;
        spin_speed = 3;
        if (group_roll(20)) friendly_type = friendly_type_friend;

        for (const Ingredient& ingredient : shuffled_ingredients()) {
            o_projectile& rider = create_projectile_cluster_child(along(72 * children_num, 18), pool_cluster_riders);
            if (is_friend() && !rider.is_heart()) {
                rider.friend_spr = ingredient.friend_look;
                rider.make_friend();
            } else if (rider.is_hostile()) {
                rider.sprite = ingredient.look;
            }
        }
    }
};

}  // namespace

void o_hamburger_projectile1::create() {
    o_projectile::create();
    wear(s_hamburger_projectile1, s_hamburger_projectile1_friend);
    move_speed = 1.6;
    damage_rate = 4;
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
        piece.aim(250 + 10 * k);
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
    burger.breakpoint = from.y + 18 + rng.whole(0, 40);
    sound_play_enemy_shot();
}

void o_hamburger::create_pools() {
    create_pool(pool_burgers, kind<o_hamburger_projectile1>, 10);
    create_pool(pool_ingredients, kind<o_hamburger_projectile2>, 50);
    create_pool(pool_cluster_riders, kind<o_hamburger_projectile3>);
}

void o_hamburger::create() {
    Member::create();
    sprite = s_hamburger;
    greeting = Emoji::grinning;
}

int o_hamburger::choose_attack() {
    return rng.pick({hamburger_state_burgers, hamburger_state_clusters});
}

void o_hamburger::attack() {
    if (state == hamburger_state_burgers) return drop_burgers(position(), pool_burgers, bullet_hell_array0);

    const RingPattern cluster{.rotation = direction_to(position(), player().position()) + rng.whole(-20, 20),
                              .time_int = 45,
                              .unpooled = kind<o_hamburger_projectile_cluster1>};
    bullet_hell_generator(position(), cluster, bullet_hell_array1);
}
