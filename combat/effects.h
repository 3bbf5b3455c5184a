#pragma once

#include "core/clock.h"
#include "core/particle_types.h"

// A point moved by whole pixels, up to `reach` each way. For looks only: it draws from the effects' random stream.
Vec scatter(Vec point, Vec reach);

// The puff of anything that arrives or vanishes.
void create_spawn_effect(Vec at);

// Five or six puffs around a point within `spread` of `at`.
void create_round_smoke(Vec at, Vec spread, Ref<ParticleSystem> system, const ParticleType& type, double radius = 9);

// Single particles, evenly spaced on a circle.
struct SmokeRing {
    int count = 1;
    double radius = 0;
    Vec jitter;  // pixels
    int angle_jitter = 4;
};
void create_round_smoke_round(Vec at, const SmokeRing& ring, const ParticleType& type,
                              Ref<ParticleSystem> system = part_sys_effects);

// The double ring of a blast: 8 puffs at radius 35 and 3 at 17.
void blast_smoke(Vec at, const ParticleType& outer = part_anim_smoke, const ParticleType& inner = part_anim_smoke_red);
// The double ring of a large piece breaking: 5 puffs at radius 26 and 2 at 10.
void wreck_smoke(Vec at);
// Two puffs at radius 5, where a ball or a bullet pops.
void pop_smoke(Vec at, const ParticleType& type = part_anim_smoke);

// Leaves a puff every `period` + 1 frames, the first at once. The default leaves none.
struct SmokeTrail {
    double period = 0;
    const ParticleType* type = &part_explosion_smoke_m;
    Countdown part_count;

    void update(Vec at) {
        if (period > 0 && part_count.every(period)) emit(part_sys_instanceback, *type, at);
    }
};
