#pragma once

#include <cassert>

#include "combat/projectile.h"

// A boss makes its bullets in advance and parks them on 16 stacks, so that firing neither makes nor frees anything.
constexpr int pool_count = 16;

// Forgets what the pools hold; the instances stay parked until the room ends.
void empty_pools();
constexpr int usual_pool_size = 100;
// A count below 0 means the usual size.
void create_pool(Pool pool, Kind<Fired> object, int count = usual_pool_size);
void push_to_pool(Pool pool, Fired& bullet);

// The pool's top instance with its `create` run again, or a new one if the pool has run dry.
Fired& pop_fired(Pool pool);

// While the player is hurt, makes the bullet a heart now and then, by its `heart_rate`.
void roll_heart(Fired& bullet);
// The same at the firer's rate: the lower, the likelier; 0 or below never.
void roll_heart(Fired& bullet, double rate);

// The three ways to take a bullet. `T` is a class that the pool's object is, for a firer that sets its own fields.

// No heart roll, and not placed.
template <class T = o_projectile>
T& pop_from_pool(Pool pool) {
    Fired& bullet = pop_fired(pool);
    assert(dynamic_cast<T*>(&bullet));
    return static_cast<T&>(bullet);
}

constexpr double no_hearts = -1;

template <class T = o_projectile>
T& create_projectile_from_pool_heartrate(Vec at, Pool pool, double rate) {
    T& bullet = pop_from_pool<T>(pool);
    bullet.move_to(at);
    bullet.FiredRecord::orig = at;
    roll_heart(bullet, rate);
    return bullet;
}

// The usual way. The firer then gives it a direction.
template <class T = o_projectile>
T& create_projectile_from_pool(Vec at, Pool pool) {
    T& bullet = create_projectile_from_pool_heartrate<T>(at, pool, no_hearts);
    roll_heart(bullet);
    return bullet;
}

// Outside the pools, with the heart roll.
Fired& create_projectile(Vec at, Kind<Fired> object);
