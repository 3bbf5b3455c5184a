/*
 * Turns a stance and a tier into bullets. begin_pattern() has to run once as a pattern starts, to
 * clear both timers and draw the rotation and direction it works from; after that the stance's own
 * method is called on every step, looks up the tier's row and hands one or two rings to fire().
 * The rings are built anew at each call, so whatever must last from step to step is kept in
 * members.
 */
#include "art/bosses/shogun.h"
#include "bosses/shogun/armoury.h"
#include "bosses/shogun/shogun.h"

namespace {

constexpr Vec shot_point{0, 33};
constexpr double shot_radius = 20;
constexpr FriendRoll rice_cakes{s_shogun_projectile1_friend, -20};
constexpr bool with_rice_cakes = true;

constexpr int last_tier = 2;
// On reaching each stance's last pattern.
constexpr std::array boasts{Emoji::squinting, Emoji::smilingeyes, Emoji::tongue, Emoji::grinning, Emoji::laughing};

// The tables have a row for each tier.

constexpr RingPattern spirals[]{
    {.unit_range = 30, .num_per_1un = 3, .unit_num = 3, .spin_speed = 2, .time_int = 5},
    {.unit_range = 30, .num_per_1un = 3, .unit_num = 4, .spin_speed = 3, .time_int = 5},
    {.unit_range = 30, .num_per_1un = 3, .unit_num = 2, .spin_speed = 3, .time_int = 5},
};

constexpr struct {
    int spokes;
    int counter_spokes;
    double counter_time_int;
} lattices[]{{4, 4, 6}, {5, 6, 5}, {7, 7, 6}};

constexpr struct {
    int spokes;
    Pulse spin;
} scissors[]{
    {4, {3, 60, ease_in_quint, ease_out_quint}},
    {5, {3, 45, ease_in_quint, ease_out_quint}},
    {6, {2, 36, ease_in_cubic, ease_out_cubic}},
};

constexpr struct {
    int spokes;
    double degrees;
    double length;
    Easing curve;
} steps[]{{3, 60, 40, ease_inout_sine}, {4, 90, 20, ease_inout_back}, {5, 60, 20, ease_in_cubic}};

constexpr struct {
    RingPattern closed;  // at the breath's narrowest, spinning counter-clockwise
    Pulse breath;        // degrees added to each fan
    // The fan's added width divided by this gives its number of bullets, held between 2 and
    // most_bullets.
    double degrees_a_bullet;
    double most_bullets;
} fans[]{
    {{.unit_range = 5, .unit_num = 2, .time_int = 5}, {60, 20, ease_inout_sine, ease_inout_sine}, 15, 4},
    {{.unit_range = 5, .unit_num = 3, .spin_speed = 1, .time_int = 6},
     {40, 20, ease_inout_cubic, ease_inout_cubic},
     10,
     4},
    {{.unit_range = 40, .unit_num = 3, .spin_speed = 0.5, .time_int = 6},
     {60, 30, ease_inout_sine, ease_inout_sine},
     8,
     8},
};

}  // namespace

void o_shogun::begin_pattern(int stance, int tier) {
    bullet_hell_array0 = bullet_hell_array1 = {};
    shot_rotation = rng.whole(0, 359);
    shot_rotation_dir = rng.side();
    // Set for whichever stance begins, though only fire_steps() reads it; the tier is a valid row
    // of steps in each case.
    aim = {.orig = shot_rotation, .change = steps[tier].degrees * shot_rotation_dir};
    breaths = 0;
    // The stance codes are ten apart, so the scissors at 40 take boast (40 - 20) / 10 = 2.
    if (tier == last_tier) comment(boasts[(stance - shogun_state_spirals) / 10]);
}

// The ring comes by value, so the constant tables stay as they are while the radius and pool are
// filled in here. Rings fired in the same step need a timer each, which is why the callers pass
// array0 and array1.
void o_shogun::fire(RingPattern ring, BulletHellData& timer, bool with_friends) {
    ring.radius = shot_radius;
    ring.obj = shogun_pool;
    if (with_friends) {
        bullet_hell_generator_friendunit(position() + shot_point, ring, timer, rice_cakes);
    } else {
        bullet_hell_generator(position() + shot_point, ring, timer);
    }
}

void o_shogun::fire_spirals(int tier) {
    fire(spirals[tier], bullet_hell_array0, with_rice_cakes);
    if (tier == last_tier) fire(counter_spun(spirals[tier]), bullet_hell_array1, with_rice_cakes);
}

// The two rings turn against each other at the same speed. In the middle tier 5 spokes fire every
// 6 frames against 6 spokes every 5, so neither the spokes nor the shots line up.
void o_shogun::fire_lattice(int tier) {
    const auto& [spokes, counter_spokes, counter_time_int] = lattices[tier];
    fire({.unit_range = 6, .unit_num = spokes, .spin_speed = 1.2, .time_int = 6}, bullet_hell_array0);
    fire({.unit_range = 6, .unit_num = counter_spokes, .spin_speed = -1.2, .time_int = counter_time_int},
         bullet_hell_array1);
}

// The spin is read from the pulse at each step, and the second blade is made from the first, so
// the two mirror each other as they speed up and slow down.
void o_shogun::fire_scissors(int tier) {
    const RingPattern blade{.unit_range = 6,
                            .unit_num = scissors[tier].spokes,
                            .rotation = shot_rotation,
                            .spin_speed = scissors[tier].spin.at(state_count),
                            .time_int = 5};
    fire(blade, bullet_hell_array0);
    fire(counter_spun(blade), bullet_hell_array1);
}

void o_shogun::fire_steps(int tier) {
    const auto& step = steps[tier];
    aim.advance(state_count, step.length, step.curve);
    fire({.unit_num = step.spokes, .rotation = aim.rotation, .time_int = 5}, bullet_hell_array0, with_rice_cakes);
    fire({.unit_num = step.spokes, .rotation = aim.mirrored(), .time_int = 5}, bullet_hell_array1, with_rice_cakes);
}

void o_shogun::fire_fans(int tier) {
    const auto& fan = fans[tier];
    // The first fans don't spin; they point a new way with every breath instead.
    if (tier == 0 && fan.breath.halves(state_count) / 2 > breaths) {
        ++breaths;
        shot_rotation = rng.whole(0, 359);
    }

    const double width = fan.breath.at(state_count);
    RingPattern ring = fan.closed;
    ring.unit_range += width;
    // In the first tier a width of 40 gives 40 / 15 = 2.67, so 3 bullets, and 60 gives 4. At width
    // 0 the clamp still leaves 2. Taking off the tolerance stops a rounding error just above a
    // whole number from adding a bullet.
    ring.num_per_1un =
        static_cast<int>(std::ceil(std::clamp(width / fan.degrees_a_bullet, 2.0, fan.most_bullets) - tolerance));
    ring.rotation = shot_rotation;
    ring.spin_speed *= shot_rotation_dir;
    fire(ring, bullet_hell_array0, with_rice_cakes);
}
