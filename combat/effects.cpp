/*
 * Builds smoke and flash effects out of particles placed on circles. `around` picks the points,
 * and the other functions choose the count, the radius and what to emit there. Randomness comes
 * from `fx_rng`, apart from the `rng` that rolls gameplay.
 */
#include "combat/effects.h"

#include "engine/random.h"

namespace {

// Spaces the points evenly from a random start, then shifts each by up to `angle_jitter` degrees.
// With a count of 8 they lie about 45 degrees apart. A count of 0 calls nothing.
template <class Action>
void around(Vec centre, int count, double radius, int angle_jitter, Action action) {
    const double start = fx_rng.whole(0, 359);
    for (int i = 0; i < count; ++i) {
        action(centre + along(start + i * 360.0 / count + fx_rng.whole(-angle_jitter, angle_jitter), radius));
    }
}

void ring_of_puffs(Vec centre, int count, double radius, Ref<ParticleSystem> system, const ParticleType& type) {
    around(centre, count, radius, 6, [&](Vec puff) {
        // Three particles within two pixels of each other read as one puff.
        for (int i = 0; i < 3; ++i) emit(system, type, scatter(puff, {2, 2}));
    });
}

}  // namespace

Vec scatter(Vec point, Vec reach) {
    // Both ends are included: a reach of 2 gives whole shifts from -2 to 2.
    return {point.x + fx_rng.whole(-reach.x, reach.x), point.y + fx_rng.whole(-reach.y, reach.y)};
}

void create_spawn_effect(Vec at) {
    ring_of_puffs(at, fx_rng.whole(7, 8), 11, part_sys_effects, part_explosion_smoke_s);
    emit(part_sys_effects2, part_flash, at);
}

void create_round_smoke(Vec at, Vec spread, Ref<ParticleSystem> system, const ParticleType& type, double radius) {
    const int count = fx_rng.whole(5, 6);
    // The spread moves the whole ring, not its single puffs.
    ring_of_puffs(scatter(at, spread), count, radius, system, type);
}

void create_round_smoke_round(Vec at, const SmokeRing& ring, const ParticleType& type, Ref<ParticleSystem> system) {
    around(at, ring.count, ring.radius, ring.angle_jitter,
           [&](Vec point) { emit(system, type, scatter(point, ring.jitter)); });
}

void blast_smoke(Vec at, const ParticleType& outer, const ParticleType& inner) {
    create_round_smoke_round(at, {.count = 8, .radius = 35, .jitter = {8, 8}}, outer);
    create_round_smoke_round(at, {.count = 3, .radius = 17, .jitter = {3, 3}}, inner);
}

void wreck_smoke(Vec at) {
    create_round_smoke_round(at, {.count = 5, .radius = 26, .jitter = {8, 8}}, part_anim_smoke);
    create_round_smoke_round(at, {.count = 2, .radius = 10, .jitter = {3, 3}}, part_anim_smoke_red);
}

void pop_smoke(Vec at, const ParticleType& type) {
    create_round_smoke_round(at, {.count = 2, .radius = 5, .jitter = {8, 2}, .angle_jitter = 2}, type);
}
