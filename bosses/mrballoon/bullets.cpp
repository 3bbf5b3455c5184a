/*
 * Holds the balloon boss's bullets, the pools they come from and the air jet that he shares with
 * his bombs. A bomb is taken from its pool, sent off by launch, and speeds up until it is shot
 * down or has fallen past the floor. Its return to the pool tells the two ends apart by height,
 * and a landing is counted on the boss, who needs that count for his achievement.
 */
#include "bosses/mrballoon/bullets.h"

#include "art/bosses/common.h"
#include "art/bosses/mrballoon.h"
#include "art/particles.h"
#include "bosses/mrballoon/mrballoon.h"
#include "combat/arena.h"
#include "combat/drops.h"
#include "combat/pools.h"
#include "core/battle_state.h"
#include "core/layers.h"
#include "core/palette_list.h"
#include "engine/draw.h"
#include "engine/random.h"

namespace {

constexpr int heavy_depth = layer::projectiles - 50;

class o_mrballoon_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_mrballoon_projectile1, s_mrballoon_projectile0_friend);
        move_speed = 1.05;
        spin_every(9);
        roll_friend();
    }
};

// The weight, which stops shots.
class o_mrballoon_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_mrballoon_projectile2);
        move_speed = 1.4;
        spin_every(9);
        returnable = returnable_block;
        depth = heavy_depth;
    }

    void outside_room() override { projectile_destroy(); }

    // Smoke marks a hit on the player; a weight that merely left the room goes without it.
    void user_event_returned_to_pool() override {
        if (collided_player) pop_smoke(position());
    }
};

struct Dress {
    Sprite face;
    Sprite arm;  // the left one
    Sprite tail;
};

// launch picks an index from this list's size, so a new animal needs only a new row here.
constexpr std::array<Dress, 4> list_battlloon_character{{
    {s_mrballoon_projectile3_face1, s_mrballoon_projectile3_arm1, s_mrballoon_projectile3_tail1},
    {s_mrballoon_projectile3_face2, s_mrballoon_projectile3_arm2, s_mrballoon_projectile3_tail2},
    {s_mrballoon_projectile3_face3, s_mrballoon_projectile3_arm3, s_mrballoon_projectile3_tail3},
    {s_mrballoon_projectile3_face4, s_mrballoon_projectile3_arm4, s_mrballoon_projectile3_tail4},
}};

constexpr double face_range = 10;
constexpr double arm_range = 14;
constexpr double tail_range = 17;

}  // namespace

void create_mrballoon_pools() {
    create_pool(mrballoon_pool_rings, kind<o_mrballoon_projectile1>);
    create_pool(mrballoon_pool_weights, kind<o_mrballoon_projectile2>, 2);
    create_pool(mrballoon_pool_bombs, kind<o_mrballoon_projectile3>, 4);
}

void emit_jet(Ref<ParticleSystem> system, Vec centre, double heading, double reach) {
    // Static, since particles keep a pointer to their type. They read its direction only at birth.
    static ParticleType part_smoke{
        .sprite = s_part_puff, .size = {0.5, 0.6, -0.012}, .speed = {0.5}, .life = {30, 45}, .color = key_color_scnd};

    // For a heading of 270 the puffs leave between 430 and 470 degrees, which is upwards with 20
    // degrees of spread to either side.
    const double backward = heading + 180;
    part_smoke.direction = {backward - 20, backward + 20};
    emit(system, part_smoke, centre + along(backward, reach));
}

void o_mrballoon_projectile3::create() {
    o_projectile::create();
    wear(s_mrballoon_projectile3);
    move_speed = 0.7;
    returnable = returnable_detonate;
    // With the boss's 2500 health this comes to 100 for a bomb.
    death_damage = 0.04 * battle.boss_hp_max;
    heart_rate = no_hearts;
    depth = heavy_depth;
    // Bombs are reused, so the age and the puff countdown of an earlier flight must not carry
    // over.
    age = 0;
    part_count = {};
}

void o_mrballoon_projectile3::launch(double direction) {
    angle = direction;
    aim(direction);
    character = rng.whole(0, list_battlloon_character.size() - 1);
}

void o_mrballoon_projectile3::step() {
    // From 0.7, the top speed of 8 is reached after about 122 frames at normal pace.
    move_speed = std::min(move_speed + 0.06 * time_delta(), 8.0);
    o_projectile::step();
    age += time_delta();
    if (part_count.every(3)) emit_jet(part_sys_effects, position(), angle, 30);
    // The bomb has to sink well past the floor before it goes back to the pool, since that depth
    // is what marks it as landed.
    if (at_least(y, level_height + 40)) projectile_destroy();
}

// It leans to the side to which it drifts, so the other side's arm is the nearer one.
void o_mrballoon_projectile3::draw() {
    const Dress& dress = list_battlloon_character[character];
    const double lean = angle < 270 ? -1 : 1;
    const auto draw_part = [&](Sprite part, Vec offset, const SpriteStyle& style) {
        const Vec at = position() + offset;
        // Whole pixels keep the parts from being drawn at fractions of one. The age sets the
        // frame, so a new bomb starts its limbs from the first.
        draw_sprite(part, age * part->fps / 60, {std::floor(at.x), std::floor(at.y)}, style);
    };

    draw_part(dress.tail, along(angle + 180, tail_range), {.angle = angle});
    draw_part(dress.arm, {lean * arm_range, 0}, {.xscale = -lean});
    o_projectile::draw();
    draw_part(dress.arm, {-lean * arm_range, 0}, {.xscale = lean});
    draw_part(dress.face, along(angle, face_range), {.xscale = lean});
}

void o_mrballoon_projectile3::meet_wall(o_wall& wall) {
    // The floor is ignored so that the bomb can fall through it and be taken away by step; other
    // walls act as usual.
    if (!wall.is_floor()) o_projectile::meet_wall(wall);
}

void o_mrballoon_projectile3::user_event_returned_to_pool() {
    // y grows downwards, so this is the case of a bomb that ended above the floor. One that fell
    // through it ends at level_height + 40 and takes the other branch.
    if (below(y, level_height - 10)) {
        wreck_smoke(position());
        spawn<o_projectile_remover>(position(), layer::projectiles);
    } else {
        // The pointer is empty if the boss being fought is not the balloon, and then nothing is
        // counted.
        if (o_mrballoon* balloon = fought_boss<o_mrballoon>()) ++balloon->bombs_landed;
    }
}
