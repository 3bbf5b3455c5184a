/*
 * Sets up the bullets of this fight and runs the bomb's life from drop to blast. The two arrows
 * are only given their settings here and leave their flight to o_projectile. The bomb calls drop()
 * until it has landed and tick() from then on, while one count, raised in both phases, leads to
 * burst().
 */
#include "bosses/hazel/bullets.h"

#include "art/bosses/hazel.h"
#include "art/particles.h"
#include "combat/arena.h"
#include "combat/damage_area.h"
#include "core/camera.h"
#include "core/easing.h"
#include "core/layers.h"
#include "core/palette_list.h"
#include "engine/draw.h"
#include "engine/random.h"

namespace {

constexpr double fuse_frames = 120;

constexpr ParticleType part_hazel_bomb_spark{
    .sprite = s_part_puff,
    .size = {0.1, 0.15, -0.002},
    .direction = {43, 47},
    .speed = {1},
    .life = {10, 20},
    .color = key_color_scnd,
};

class o_hazel_damagearea1 : public Blast {};

}  // namespace

void o_hazel_projectile2::create() {
    o_projectile::create();
    wear(s_hazel_projectile2, s_hazel_projectile2_friend);
    move_speed = 4.5;
    damage_rate = 2;
    angle_to_dir = true;
    roll_friend();
}

void o_hazel_projectile3::create() {
    DroppedBullet::create();
    wear(s_hazel_projectile3);
    damage_rate = 4;
    returnable = returnable_pass;
    blow_count = {};
}

void o_hazel_projectile3::step() {
    // Otherwise it would tremble, and pile up sparks, behind the pause menu.
    if (time_delta() == 0) return;

    if (landed) {
        tick();
    } else if (drop()) {
        shake.shakey += 8;
    }
    emit(part_sys_effects, part_hazel_bomb_spark, {x + 8, y - 12});
    // Counts in the air as well as on the ground, so a longer fall leaves less time to tick.
    count += time_delta();
    if (at_least(count, fuse_frames)) burst();
}

// Pulses, and trembles until the last fifth of the fuse.
void o_hazel_projectile3::tick() {
    // The offset is taken from orig.x, not from x, so the trembling can't add up to a drift. It
    // ends at about frame 96 of 120.
    if (at_most(count - time_delta(), 0.8 * fuse_frames)) x = orig.x + rng.whole(-1, 1);

    // The swelling to 1.2 shrinks by 0.01 a frame, so it is back at 1 after 20 frames, just as the
    // next pulse is due.
    if (blow_count.every(20)) {
        set_scale(1.2);
    } else if (above(xscale, 1)) {
        set_scale(xscale - 0.01 * time_delta());
    }
}

void o_hazel_projectile3::burst() {
    spawn<o_hazel_damagearea1>({x, y - 8}, layer::effects);
    projectile_destroy();
    shake.shakey += 8;
    hit_stop(0.2, 2);
}

void o_hazel_projectile4::create() {
    o_projectile::create();
    wear(s_hazel_projectile4, s_hazel_projectile2_friend);
    move_speed = 3;
    damage_rate = 4;
    unit_vector = straight_down;
    facing = 270;
}
