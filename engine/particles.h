#pragma once

#include <vector>

#include "engine/instance.h"

// A quantity picked between two values at birth. It changes at every update, and wiggles by at most that much.
struct ParticleRange {
    double min = 0;
    double max = min;
    double change = 0;
    double wiggle = 0;
};

// Lives count updates; speeds are in pixels an update.
struct ParticleType {
    Sprite sprite = nullptr;
    bool animated = false;  // plays once over the particle's life, rather than showing the first picture
    ParticleRange size{1};
    ParticleRange direction;
    ParticleRange speed;
    ParticleRange life;
    Color color = color_white;
    double gravity = 0;
    double gravity_direction = 270;
    bool random_facing = false;
};

// Draws its particles at its depth, oldest first. They stand still unless `update` is called.
class ParticleSystem : public Instance {
public:
    void create() override;
    void draw() override;

    void emit(const ParticleType& type, Vec at);
    void update();
    int count() const { return static_cast<int>(particles.size()); }

private:
    struct Particle {
        const ParticleType* type;
        Vec at;
        Vec heading;  // a unit vector
        double speed;
        double size;
        double shown_size;
        double angle;
        int age;
        int life;
    };

    std::vector<Particle> particles;
};

// Does nothing where the system doesn't exist, as before a room's managers are made.
void emit(Ref<ParticleSystem> system, const ParticleType& type, Vec at, int count = 1);
