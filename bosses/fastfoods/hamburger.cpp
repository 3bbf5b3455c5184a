/*
 * Drops burgers or sends turning clusters of ingredients at the player, with the same choice in
 * both phases. The generator makes each cluster unpooled, and the cluster fills itself with pooled
 * riders while it is created. The two attacks keep their progress in separate generator data.
 */
#include "bosses/fastfoods/hamburger.h"

#include "art/bosses/common.h"
#include "art/bosses/fastfoods.h"
#include "bosses/common/choosers.h"
#include "combat/cluster.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/music.h"

namespace {

// A rider of the cluster.
class o_hamburger_projectile3 : public o_projectile_cluster_child {
    void create() override {
        o_projectile_cluster_child::create();
        wear(s_hamburger_projectile3, rng.pick(burger_ingredients()).friend_look);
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
        // Settled before the loop, which asks is_friend() for every rider.
        if (group_roll(20)) friendly_type = friendly_type_friend;

        for (const Ingredient& ingredient : shuffled_ingredients()) {
            // Five steps of 72 degrees close the ring: 0, 72, 144, 216 and 288, each 18 from the
            // middle.
            o_projectile& rider = create_projectile_cluster_child(along(72 * children_num, 18), pool_cluster_riders);
            // Hearts keep their look even in a friendly cluster. In a hostile one, a rider that
            // rolled friend for itself is left alone too, and only hostile riders take the
            // ingredient's look.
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
