/*
 * Keeps particles in one list: `emit` rolls their starting values from a type's ranges, `update`
 * moves and removes them, and `draw` shows the rest. Each particle points to its type, which must
 * therefore outlive it.
 */
#include "engine/particles.h"

#include "engine/draw.h"
#include "engine/random.h"

namespace {

double pick(const ParticleRange& range) {
    return fx_rng.real(range.min, range.max);
}

// Without a wiggle, no number is drawn from `fx_rng`.
double wiggle(const ParticleRange& range) {
    return range.wiggle == 0 ? 0 : fx_rng.real(-range.wiggle, range.wiggle);
}

}  // namespace

void ParticleSystem::create() {
    particles.reserve(1024);
}

void ParticleSystem::emit(const ParticleType& type, Vec at) {
    const double size = pick(type.size);
    particles.push_back({
        .type = &type,
        .at = at,
        .heading = along(pick(type.direction)),
        .speed = pick(type.speed),
        .size = size,
        .shown_size = size,
        .angle = type.random_facing ? fx_rng.real(0, 360) : 0,
        .life = fx_rng.whole(type.life.min, type.life.max),
    });
}

void ParticleSystem::update() {
    for (Particle& particle : particles) {
        const ParticleType& type = *particle.type;
        ++particle.age;
        particle.speed = std::max(particle.speed + type.speed.change, 0.0);
        if (type.gravity != 0) {
            const Vec velocity = particle.heading * particle.speed + along(type.gravity_direction, type.gravity);
            particle.speed = distance({}, velocity);
            // At a standstill the old heading stays, which avoids a division by zero and leaves a
            // direction for later speed.
            if (particle.speed > 0) particle.heading = velocity * (1 / particle.speed);
        }
        // The wiggle is added to this move alone and not stored in `speed`, so it doesn't build up
        // from frame to frame.
        particle.at = particle.at + particle.heading * (particle.speed + wiggle(type.speed));
        particle.size += type.size.change;
        particle.shown_size = std::max(particle.size + wiggle(type.size), 0.0);
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.life || particle.size <= 0; });
}

void ParticleSystem::draw() {
    for (const Particle& particle : particles) {
        const ParticleType& type = *particle.type;
        // Multiplies before the whole-number division: 4 pictures, age 9 and life 10 give 36 / 10
        // = 3. Since `update` removes particles whose age has reached their life, the survivors
        // stay below the picture count.
        const int picture = type.animated ? type.sprite->frame_count() * particle.age / particle.life : 0;
        const double scale = particle.shown_size;
        draw_sprite(type.sprite, picture, particle.at,
                    {.xscale = scale, .yscale = scale, .angle = particle.angle, .color = type.color});
    }
}

void emit(Ref<ParticleSystem> system, const ParticleType& type, Vec at, int count) {
    if (!system) return;
    for (int i = 0; i < count; ++i) system->emit(type, at);
}
