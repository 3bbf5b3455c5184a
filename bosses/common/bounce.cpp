#include "bosses/common/bounce.h"

#include "combat/arena.h"
#include "combat/motion.h"

void BouncingBullet::create() {
    o_projectile::create();
    throw_at({});
}

void BouncingBullet::throw_at(Vec speed) {
    velocity = speed;
    vector_sign_x = below(speed.x, 0) ? -1 : 1;
}

void BouncingBullet::fly_to_floor(const BounceRule& rule) {
    fly(rule);
    bounce_off_wall(rule);
    if (at_least(y, vanishing_y)) projectile_destroy();
}

void BouncingBullet::fly(const BounceRule& rule) {
    constexpr double least_drift = 0.2;

    fall(y, velocity.y, rule.ay, rule.fall_cap);
    x += travel(velocity.x, rule.ax);
    velocity.x = vector_sign_x * std::clamp(std::abs(velocity.x) + rule.ax * time_delta(), least_drift, rule.side_cap);
}

// The velocity follows only after the next move, which is what the step back makes room for.
void BouncingBullet::bounce_off_wall(const BounceRule& rule) {
    if (!wall_beside(*this, velocity.x)) return;
    vector_sign_x = -vector_sign_x;
    x += vector_sign_x * rule.wall_step;
}

bool wall_beside(const Instance& instance, double step) {
    return touching<o_wall>(instance, instance.position() + Vec{step, 0}) != nullptr;
}

// Only what is heading outward turns: in slow motion it takes several frames to leave the band.
bool turn_at_side_bands(Fired& bullet, double band) {
    double& heading = bullet.unit_vector.x;
    if (!(heading < 0 ? at_most(bullet.x, band) : at_least(bullet.x, level_width - band))) return false;
    heading = -heading;
    bullet.x += heading;
    return true;
}

void drift_and_fall(Instance& bullet, Vec& velocity, double drag, double gravity) {
    velocity.x = sign(velocity.x) * std::max(0.0, std::abs(velocity.x) - drag * time_delta());
    velocity.y += gravity * time_delta();
    if (wall_beside(bullet, velocity.x * time_delta())) velocity.x = -velocity.x;
    bullet.move_by(velocity * time_delta());
}
