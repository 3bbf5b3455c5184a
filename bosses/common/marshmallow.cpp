/*
 * Runs a small summon that drifts about the field, glances off its edges and fires one of four
 * patterns at a time. After arriving it alternates between a 40-frame wait, which ends in a random
 * choice of pattern, and 120 frames of that pattern; defeat leads to melting instead. Three
 * patterns go through the shared ring generators with this summon's own bullet pool, while the
 * fourth spawns a carrier whose riders come from a second pool.
 */
#include "bosses/common/marshmallow.h"

#include "art/bosses/common.h"
#include "combat/pools.h"
#include "core/camera.h"
#include "core/music.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

constexpr double move_speed = 0.9;
constexpr Bounds playground{10, 10, level_width - 10, 190};
constexpr double holds_fire_from_y = 130;

constexpr RingPattern five_way_rings{
    .radius = 24, .unit_num = 5, .spin_speed = 1, .time_int = 80, .num_1timing = 3, .int_1timing = 5};
constexpr RingPattern double_ring{.radius = 24, .unit_num = 8, .time_int = 60, .num_1timing = 2, .int_1timing = 10};
constexpr RingPattern twin_pairs{
    .radius = 24, .unit_range = 9, .num_per_1un = 2, .unit_num = 2, .spin_speed = 2, .time_int = 14};
constexpr FriendRoll rare_friends{s_beamer_projectile1_friend, -10};

// A ring of eight that glances off the sides.
class o_beamer_projectile_cluster1 : public o_projectile_cluster {
public:
    // The pool comes in through the constructor because create already takes the eight riders from
    // it.
    explicit o_beamer_projectile_cluster1(Pool riders) : rider_pool(riders) {}

    void create() override {
        constexpr Vec seats[]{{-12, -6}, {-12, 6}, {12, -6}, {12, 6}, {-6, -12}, {6, -12}, {-6, 12}, {6, 12}};

        o_projectile_cluster::create();
        move_speed = 1.2;
        if (random_friend(1)) friendly_type = friendly_type_friend;
        for (const Vec seat : seats) create_projectile_cluster_child(seat, rider_pool);
    }

    void step() override {
        constexpr double margin = 26;

        o_projectile_cluster::step();
        // With time stopped the carrier could stand beyond the margin and would turn round on each
        // step, so that case leaves first.
        if (time_delta() == 0 || (above(x, margin) && below(x, level_width - margin))) return;
        unit_vector.x = -unit_vector.x;
        // A nudge along the new heading helps it clear the margin, so that it isn't turned again
        // at once.
        x += unit_vector.x;
    }

private:
    Pool rider_pool;
};

}  // namespace

void o_beamer_projectile1::create() {
    o_projectile::create();
    wear(s_beamer_projectile1, s_beamer_projectile1_friend);
    move_speed = 0.95;
    roll_friend();
}

void o_beamer_projectile3::create() {
    o_projectile_cluster_child::create();
    wear(s_beamer_projectile3, s_beamer_projectile1_friend);
    roll_friend();
}

void o_marshmallow_damagearea::create() {
    sprite = s_marshmallow_damagearea;
    alpha = 0;
    set_scale(2);
}

// The pools are filled in after the spawn, which is early enough: arriving and waiting take 70
// frames before the first pattern is chosen.
o_marshmallow& summon_marshmallow(const Instance& maker, Pool bullet_pool, Pool rider_pool) {
    const Vec at{1.0 * rng.whole(50, level_width - 50), 1.0 * rng.whole(50, 120)};
    auto& marshmallow = spawn<o_marshmallow>(at, layer::instances);
    marshmallow.depth = maker.depth - 1;
    // The slant keeps the heading at least 20 degrees off both axes, so it will meet the sides as
    // well as the top and bottom. A slant of 30 in quarter 2 gives 210 degrees.
    const int slant = rng.whole(20, 70);
    marshmallow.unit_vector = along(slant + 90 * rng.whole(0, 3));
    marshmallow.pool_id = bullet_pool;
    marshmallow.rider_pool = rider_pool;
    return marshmallow;
}

void o_marshmallow::create() {
    Summon::create();
    sprite = s_marshmallow;
    hp = hp_prev = 10;
}

void o_marshmallow::step() {
    Summon::step();
    // Movement comes before the state is looked at, so it drifts on while arriving, waiting and
    // melting too.
    move();

    switch (state) {
        case summon_state_new:
            create_spawn_effect(position());
            state = summon_state_arriving;
            break;
        case summon_state_arriving: after(30, marshmallow_state_wait); break;
        case marshmallow_state_wait: choose_pattern(); break;
        case boss_state_defeated: melt(); break;
        default:
            // Too low in the field it holds its fire, but the 120 frames run on, so a pattern can
            // be cut short or lost altogether.
            if (below(y, holds_fire_from_y)) fire_pattern();
            after(120, marshmallow_state_wait);
    }
}

void o_marshmallow::move() {
    move_by(unit_vector * move_speed * time_delta());
    bounce(x, unit_vector.x, playground.left, playground.right);
    bounce(y, unit_vector.y, playground.top, playground.bottom);
    // The squash animation plays once after a bounce and then gives way to the normal look.
    if (sprite == s_marshmallow_poyon && reached_last_frame()) play(s_marshmallow);
}

void o_marshmallow::bounce(double& coordinate, double& heading, double low, double high) {
    if (at_least(coordinate, low) && at_most(coordinate, high)) return;
    // Clamping puts it back on the edge, so the reversed heading leads inward and one bounce flips
    // it once. Moving to 8 with a low edge of 10 leaves it at 10.
    coordinate = std::clamp(coordinate, low, high);
    heading = -heading;
    play(s_marshmallow_poyon);
}

void o_marshmallow::choose_pattern() {
    if (!elapsed(40)) return;
    state = rng.pick({marshmallow_state_ring, marshmallow_state_cluster, marshmallow_state_double_ring,
                      marshmallow_state_twin_pairs});
    // The generators keep their progress in this array, so a new pattern must start from an empty
    // one.
    bullet_hell_array0 = {};
    // The angle is rolled once and kept for the whole attack; the other patterns start from 0.
    shot_rotation = state == marshmallow_state_twin_pairs ? rng.whole(0, 359) : 0;
}

void o_marshmallow::fire_pattern() {
    // Works on a copy, as the patterns are constants that all marshmallows share.
    const auto own = [&](RingPattern pattern) {
        pattern.rotation = shot_rotation;
        pattern.obj = pool_id;
        return pattern;
    };
    switch (state) {
        case marshmallow_state_ring:
            bullet_hell_generator_friendunit(position(), own(five_way_rings), bullet_hell_array0, rare_friends);
            break;
        case marshmallow_state_cluster: fire_cluster(); break;
        case marshmallow_state_double_ring:
            bullet_hell_generator(position(), own(double_ring), bullet_hell_array0);
            break;
        case marshmallow_state_twin_pairs:
            bullet_hell_generator_friendunit(position(), own(twin_pairs), bullet_hell_array0, rare_friends);
            break;
    }
}

// By hand, since a ring pattern couldn't tell the carrier where its riders come from.
void o_marshmallow::fire_cluster() {
    if (!bullet_hell_generator_manual(60, 0, 1, bullet_hell_array0)) return;

    // Between 240 and 300 degrees; the carrier starts 8 pixels out from the centre along the same
    // line.
    const double direction = 270 + rng.whole(-30, 30);
    auto& carrier =
        spawn<o_beamer_projectile_cluster1>(position() + along(direction, 8), layer::projectiles, rider_pool);
    roll_heart(carrier);
    carrier.aim(direction);
    carrier.turn_to(direction);
    sound_play_enemy_shot();
}

void o_marshmallow::melt() {
    // This state lasts several steps, so the payment is tied to the first of them.
    if (is_state_switched) pay_share(50);
    if (!elapsed(5)) return;
    shake.set(3, 6);
    wreck_smoke(position());
    destroy();
}
