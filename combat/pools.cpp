/*
 * Keeps bullets parked on numbered stacks and hands them out again as if new. `create_pool` fills
 * a stack, `pop_fired` takes from its top, and `push_to_pool` puts a spent bullet back. The heart
 * rolls work on a bullet that has already been set up, since `create` would wipe their result.
 */
#include "combat/pools.h"

#include "core/battle_state.h"
#include "core/layers.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"

namespace {

constexpr Vec parking_place{-100, -100};

struct Stack {
    Kind<Fired> object;
    std::vector<Ref<Fired>> parked;
};

std::array<Stack, pool_count> pools;
int debug_new_obj_count = 0;

// The bound runs from 2 at no health to 2 + `rate` at full, so a 0 comes more often the worse the
// player is hurt.
int draw_by_health(double rate) {
    return rng.whole(0, 2 + battle.hp / battle.hp_max * rate);
}

}  // namespace

void empty_pools() {
    // The kinds go too, so a pool must be created again before `pop_fired` can use it.
    pools = {};
}

void create_pool(Pool pool, Kind<Fired> object, int count) {
    if (count < 0) count = usual_pool_size;
    for (int i = 0; i < count; ++i) push_to_pool(pool, object.spawn(parking_place, layer::projectiles));
    pools.at(pool).object = object;
}

void push_to_pool(Pool pool, Fired& bullet) {
    pools.at(pool).parked.emplace_back(bullet);
    bullet.move_to(parking_place);
    bullet.pool_id = pool;
    bullet.park();
}

Fired& pop_fired(Pool pool) {
    Stack& stack = pools.at(pool);
    Fired* bullet = nullptr;
    // Discards references whose instance no longer exists.
    while (!bullet && !stack.parked.empty()) {
        bullet = stack.parked.back().get_even_if_parked();
        stack.parked.pop_back();
    }
    if (!bullet) {
        assert(stack.object);
        bullet = &stack.object.spawn(parking_place, layer::projectiles);
        log_line("new_proj {} {}", class_name(*bullet), ++debug_new_obj_count);
    }

    bullet->unpark();
    bullet->sprite = bullet->orig_spr;
    bullet->create();
    // `create` has just reset this to `no_pool`; without it the bullet would be destroyed after
    // use instead of parked.
    bullet->pool_id = pool;
    return *bullet;
}

void roll_heart(Fired& bullet) {
    if (battle.player_hurt() && bullet.heart_rate >= 0 && draw_by_health(50) * bullet.heart_rate == 0) {
        bullet.create_heart();
    }
}

void roll_heart(Fired& bullet, double rate) {
    if (rate > 0 && battle.player_hurt() && draw_by_health(rate) == 0) bullet.create_heart();
}

Fired& create_projectile(Vec at, Kind<Fired> object) {
    Fired& bullet = object.spawn(at, layer::projectiles);
    roll_heart(bullet);
    return bullet;
}
