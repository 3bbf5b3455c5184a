/*
 * Describes the game's particles as constant data and runs the systems that show them. Small
 * builder functions hold what a family of particles has in common, so that a type states just its
 * differences. Most colours are key colours, which leaves the final look to the palette. The
 * manager creates one system for each of five depths when a room starts, then turns scaled time
 * into whole updates for them.
 */
#include "core/particle_types.h"

#include "art/particles.h"
#include "core/clock.h"
#include "core/layers.h"
#include "core/palette_list.h"

namespace {

// Degrees; it stops at 359 because 360 would be the same direction as 0.
constexpr ParticleRange any_direction{0, 359};

constexpr ParticleType animation(Sprite sprite, ParticleRange life, Color color) {
    return {.sprite = sprite, .animated = true, .life = life, .color = color};
}

constexpr ParticleType puff(ParticleRange size, ParticleRange life, Color color) {
    return {.sprite = s_part_puff,
            .size = size,
            .direction = any_direction,
            .speed = {0.03, 0.05, -0.005},
            .life = life,
            .color = color};
}

// `shrink` is passed as a positive number and negated here. A negative argument would make the
// sparks grow.
constexpr ParticleType spark(double shrink, ParticleRange direction, ParticleRange speed, Color color) {
    return {.sprite = s_part_square,
            .size = {0.025, 0.03, -shrink},
            .direction = direction,
            .speed = speed,
            .life = {30, 40},
            .color = color};
}

// The directions are centred on 90, and the lowest speed is below zero, so some embers can start
// out backwards.
constexpr ParticleType ember(Color color) {
    return {.sprite = s_part_disk,
            .size = {0.04, 0.06, -0.01, 0.05},
            .direction = {60, 120},
            .speed = {-0.01, 0.01, 0.1, 0.2},
            .life = {6, 7},
            .color = color};
}

// No colour is set, so the stars keep the default of `ParticleType`.
constexpr ParticleType star(ParticleRange speed, ParticleRange life) {
    return {.sprite = s_part_spinstar,
            .animated = true,
            .direction = any_direction,
            .speed = speed,
            .life = life,
            .gravity = 0.05};
}

constexpr ParticleType cloud(Color color) {
    return {.sprite = s_part_smoke_cloud,
            .animated = true,
            .size = {0.4, 0.5},
            .direction = {80, 100},
            .speed = {0.1, 0.5, -0.005, 0.01},
            .life = {40, 90},
            .color = color,
            .random_facing = true};
}

constexpr ParticleType muzzle_flash{
    .sprite = s_part_gun_flash, .size = {1, 1, -0.05}, .life = {5}, .color = key_color_prim};
// Not a key colour, so it has no role in a palette and `palette_color` would leave it as it is.
constexpr Color debris_color{207, 27, 90};

}  // namespace

// Both flashes are copies of one description, yet they are separate objects that can be changed
// one at a time. The definitions from here on are visible to other files only because the header
// declares them `extern` first; a `constexpr` object would otherwise be private to this file.
constexpr ParticleType part_gun_flash = muzzle_flash;
constexpr ParticleType part_gun_flash_s = muzzle_flash;
constexpr ParticleType gun_spark = spark(0.0015, any_direction, {1.7, 2.5, -0.1, 0.01}, key_color_prim);
constexpr ParticleType bomb_spark = spark(0.001, {-20, 20}, {1.2, 1.9, -0.1, 0.01}, key_color_scnd);
constexpr ParticleType return_arrow_fire = ember({0, 130, 140});
constexpr ParticleType part_explosion_debris = ember(debris_color);

// The red and lime variants repeat the numbers of their dark counterparts and differ in colour
// alone, so a change of size or life has to be made in both.
constexpr ParticleType part_explosion_smoke_s = puff({0.3, 0.4, -0.01}, {20, 40}, key_color_dark);
constexpr ParticleType part_explosion_smoke_s_red = puff({0.3, 0.4, -0.01}, {20, 40}, key_color_scnd);
constexpr ParticleType part_explosion_smoke_m = puff({0.3, 0.35, -0.012}, {20, 40}, key_color_dark);
constexpr ParticleType part_explosion_smoke_m_lime = puff({0.3, 0.35, -0.012}, {20, 40}, key_color_prim);
constexpr ParticleType part_explosion_smoke_l = puff({0.45, 0.45, -0.01}, {45}, key_color_dark);
constexpr ParticleType part_fire_ball = puff({0.3, 0.35, -0.018}, {10, 20}, key_color_scnd);
constexpr ParticleType part_fire_ball_lime = puff({0.3, 0.35, -0.018}, {10, 20}, key_color_prim);
constexpr ParticleType part_anim_smoke = cloud(key_color_dark);
constexpr ParticleType part_anim_smoke_red = cloud(key_color_scnd);
constexpr ParticleType part_anim_smoke_lime = cloud(key_color_prim);

constexpr ParticleType part_hit_effect = animation(s_part_hit_effect, {30}, key_color_prim);
constexpr ParticleType part_flash{.sprite = s_part_flash, .life = {5}, .color = key_color_prim};
constexpr ParticleType part_flash_l = animation(s_part_flash_l, {10}, color_white);
constexpr ParticleType part_shine = animation(s_part_shine, {18, 24}, key_color_prim);
// The same sprite and colour as `part_shine`, with a shorter life: 12 to 19 instead of 18 to 24.
constexpr ParticleType part_shine_speed = animation(s_part_shine, {12, 19}, key_color_prim);
constexpr ParticleType part_spinstar = star({4.4, 4.7, -0.24}, {15, 30});
constexpr ParticleType part_spinstar_s = star({2.8, 3.2, -0.15}, {20, 40});

constexpr ParticleType part_explosion_smoke_small{
    .sprite = s_part_smoke_small,
    .animated = true,
    .direction = {90},
    .speed = {0.5, 0.6, -0.01, 0.2},
    .life = {30, 70},
    .color = debris_color,
};
constexpr ParticleType part_heal{
    .sprite = s_part_heal,
    .animated = true,
    .direction = {80, 100},
    .speed = {2.4, 3, -0.1},
    .life = {20, 40},
};
// It starts almost at rest, at 0.01, and gets its motion from gravity, which points to 90, the
// middle of its own range of directions.
constexpr ParticleType part_flame{
    .sprite = s_part_puff,
    .size = {0.5, 0.6, -0.012},
    .direction = {86, 94},
    .speed = {0.01},
    .life = {20, 40},
    .color = key_color_prim,
    .gravity = 0.1,
    .gravity_direction = 90,
};
constexpr ParticleType part_laser_effect{
    .sprite = s_part_puff,
    .size = {0.35, 0.4, -0.008},
    .direction = {50, 130},
    .speed = {1, 1, -0.01},
    .life = {20, 40},
    .color = key_color_scnd,
    .gravity = 0.05,
};

void game_particle_mgr::create() {
    part_sys_effects = spawn<ParticleSystem>({}, layer::effects);
    part_sys_effects2 = spawn<ParticleSystem>({}, layer::effects2);
    part_sys_instanceback = spawn<ParticleSystem>({}, layer::instance_back);
    part_sys_front = spawn<ParticleSystem>({}, layer::front);
    // Comes to -1150, in front of the fade at -1100 and still behind the pause layer at -1200.
    part_sys_fade = spawn<ParticleSystem>({}, layer::fade - 50);
}

void game_particle_mgr::step() {
    // Updates come in whole units and the remainder is carried over. With a delta of 0.4 the
    // counter reaches 0.4, 0.8 and 1.2; the third step updates once and keeps 0.2. A delta of 2.5
    // from zero gives two updates and keeps 0.5.
    for (counter += time_delta(); at_least(counter, 1); --counter) {
        for (ParticleSystem& system : each<ParticleSystem>()) system.update();
    }
}
