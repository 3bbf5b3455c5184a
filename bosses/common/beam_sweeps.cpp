/*
 * Times and aims Lamia's attacks and leaves the drawing and the bullets to others. `BeamSweeps`
 * hands a fresh `Sweep` to a beam its owner made, while the ring and the star pass a pattern to
 * `bullet_hell_generator`, whose progress is kept in the caller's `data`.
 */
#include "bosses/common/beam_sweeps.h"

#include "art/bosses/common.h"
#include "engine/random.h"

void o_medusa_projectile2::create() {
    o_projectile::create();
    wear(s_medusa_projectile2, s_medusa_projectile2_friend);
    move_speed = 0.95;
    spin_every(9);
    trail = {15};
    roll_friend();
}

bool BeamSweeps::update(o_medusa_damagearea1& beam) {
    if (!shot_count.due()) return false;
    // This is reached only when the count is due, so the third beam runs its course first: starts
    // near frames 0, 130 and 260, and true near 390, within `time_limit`.
    if (shot_num == 3) return true;

    const double side = rng.side();
    // With a side of 1 and a draw of 60 the beam turns from 150 to 250 degrees; with -1, from 30
    // to -70.
    const Sweep sweep{.start_angle = 90 + side * rng.whole(50, 65),
                      .angle_change = 100 * side,
                      .frames = 120,
                      .laser_duration = 120,
                      .easing = ease_inout_quint};
    if (start_next_frame) {
        beam.start_next_frame(sweep);
    } else {
        beam.start(sweep);
    }
    ++shot_num;
    shot_count.left = 130;
    return false;
}

void fire_side_ring(Vec centre, Pool pool, BulletHellData& data) {
    bullet_hell_generator(
        centre, {.radius = 24, .unit_range = 36, .unit_num = 7, .spin_speed = 1, .time_int = 12, .obj = pool}, data);
}

void SideStar::fire(Vec centre, Pool pool, BulletHellData& data) {
    // Drawn once a cycle, so that all volleys of one cycle share their rotation.
    if (data.cycle_over()) shot_dir = rng.whole(0, 359);
    const RingPattern star{.radius = 24,
                           .unit_range = 36,
                           .unit_num = 5,
                           .rotation = shot_dir,
                           .time_int = 21,
                           .num_1timing = num_1timing,
                           .int_1timing = int_1timing,
                           .obj = pool};
    bullet_hell_generator(centre, star, data);
}
