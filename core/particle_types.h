/*
 * Gives the rest of the game the particle types and the systems to put them in. The system
 * references are shared globals that `game_particle_mgr` sets anew whenever it is created, which
 * `game_mgr` does at each room start except in `rm_init`.
 */
#pragma once

#include "engine/particles.h"

// The room's systems.
inline Ref<ParticleSystem> part_sys_effects;
// Lies one step nearer the front than `part_sys_effects`: depth -500 against -400.
inline Ref<ParticleSystem> part_sys_effects2;
inline Ref<ParticleSystem> part_sys_instanceback;
inline Ref<ParticleSystem> part_sys_front;
inline Ref<ParticleSystem> part_sys_fade;

// These declarations give the constants external linkage, so a new type needs a line here as well
// as its definition.
extern const ParticleType part_gun_flash;
extern const ParticleType gun_spark;
extern const ParticleType return_arrow_fire;
extern const ParticleType part_explosion_debris;
extern const ParticleType part_explosion_smoke_small;
extern const ParticleType part_explosion_smoke_s;
extern const ParticleType part_explosion_smoke_s_red;
extern const ParticleType part_explosion_smoke_m;
extern const ParticleType part_explosion_smoke_m_lime;
extern const ParticleType part_fire_ball;
extern const ParticleType part_fire_ball_lime;
extern const ParticleType part_explosion_smoke_l;
extern const ParticleType part_hit_effect;
extern const ParticleType part_gun_flash_s;
extern const ParticleType part_flash;
extern const ParticleType part_flash_l;
extern const ParticleType bomb_spark;
extern const ParticleType part_shine;
extern const ParticleType part_shine_speed;
extern const ParticleType part_spinstar;
extern const ParticleType part_spinstar_s;
extern const ParticleType part_heal;
extern const ParticleType part_flame;
extern const ParticleType part_anim_smoke;
extern const ParticleType part_anim_smoke_red;
extern const ParticleType part_anim_smoke_lime;
extern const ParticleType part_laser_effect;

// Makes the five systems and advances them by scaled time.
class game_particle_mgr : public Instance {
public:
    void create() override;
    void step() override;

private:
    // Scaled time not yet spent on an update; what is left after a step is below one.
    double counter = 0;
};
