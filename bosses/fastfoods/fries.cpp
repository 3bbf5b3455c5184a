/*
 * Attacks with fries that drop in beats, turn in arms, or leave in a spiral or a turning fan.
 * choose_attack() draws the state once, and for the arms also their angle and turning side.
 * attack() then feeds the same pattern to its generator on every step, with the progress kept in
 * bullet_hell_array0. Only beat() places and aims its fries by hand.
 */
#include "bosses/fastfoods/fries.h"

#include "art/bosses/fastfoods.h"
#include "bosses/common/choosers.h"
#include "combat/pools.h"
#include "core/camera.h"
#include "core/music.h"

namespace {

// Matched by index with fry_friend_looks, as one drawn cut picks from both. A new look needs its
// friend at the same place.
constexpr std::array fry_looks{s_fries_projectile1A, s_fries_projectile1B, s_fries_projectile1C};
constexpr std::array fry_friend_looks{s_fries_projectile1A_friend, s_fries_projectile1B_friend,
                                      s_fries_projectile1C_friend};

class Fry : public o_projectile {
protected:
    void create() override {
        o_projectile::create();
        const int cut = rng.whole(0, fry_looks.size() - 1);
        wear(fry_looks[cut], fry_friend_looks[cut]);
        roll_friend();
    }
};

class o_fries_projectile1 : public Fry {
    void create() override {
        Fry::create();
        move_speed = 3;
        damage_rate = 2;
    }
};

class o_fries_projectile2 : public Fry {
    void create() override {
        Fry::create();
        move_speed = 2.2;
        angle_to_dir = true;
    }
};

constexpr RingPattern spiral{.radius = 20, .unit_num = 9, .spin_speed = 5, .time_int = 4, .obj = pool_fan_fries};
constexpr RingPattern turning_fan{.radius = 20,
                                  .unit_num = 4,
                                  .unit_int = 30,
                                  .rotation = 270,
                                  .spin_speed = 5,
                                  .time_int = 4,
                                  .obj = pool_fan_fries};

}  // namespace

void o_fries::create_pools() {
    create_pool(pool_falling_fries, kind<o_fries_projectile1>, 20);
    create_pool(pool_fan_fries, kind<o_fries_projectile2>);
}

void o_fries::create() {
    Member::create();
    sprite = s_fries;
    greeting = Emoji::hushed;
}

int o_fries::choose_attack() {
    const bool paired = in_second_phase();
    switch (rng.whole(0, 2)) {
        case 0: return fries_state_beats;
        case 1:
            // For a pair, attack() adds 270, straight down, so the arms start between 225 and 315
            // degrees. Alone, the four arms may start at any angle.
            rot = paired ? rng.whole(-45, 45) : rng.whole(0, 359);
            spin_dir = rng.side();
            return paired ? fries_state_down_spin : fries_state_cross_spin;
        default: return paired ? fries_state_fan_spin : fries_state_spiral;
    }
}

void o_fries::attack() {
    switch (state) {
        case fries_state_beats: beat(); break;
        case fries_state_cross_spin: turn_arms(4, rot); break;
        case fries_state_spiral: bullet_hell_generator(position(), spiral, bullet_hell_array0); break;
        case fries_state_down_spin: turn_arms(2, 270 + rot); break;
        case fries_state_fan_spin: bullet_hell_generator(position(), turning_fan, bullet_hell_array0); break;
    }
}

void o_fries::beat() {
    if (bullet_hell_array0.cycle_over()) friendly = group_roll(friend_rarity);
    // The gap is drawn anew on each call, so the five volleys of a cycle come unevenly. With one
    // or two fries each, a cycle drops five to ten.
    if (!bullet_hell_generator_manual(40, rng.whole(1, 2), 5, bullet_hell_array0)) return;

    for (int left = rng.whole(1, 2); left > 0; --left) {
        o_projectile& fry = create_projectile_from_pool({x + rng.whole(-16, 16), y + 16}, pool_falling_fries);
        fry.unit_vector = straight_down;
        fry.facing = 270;
        if (friendly) fry.befriend();
    }
    sound_play_enemy_shot();
}

// The pattern is rebuilt on each call because it depends on the arms, the angle and the side. A
// spin_dir of -1 makes the spin -2, the same speed the other way.
void o_fries::turn_arms(int arms, double rotation) {
    const RingPattern pattern{.radius = 20,
                              .unit_range = 9,
                              .num_per_1un = 3,
                              .unit_num = arms,
                              .rotation = rotation,
                              .spin_speed = 2.0 * spin_dir,
                              .time_int = 7,
                              .obj = pool_fan_fries};
    bullet_hell_generator_friendunit(position(), pattern, bullet_hell_array0, {.look = rng.pick(fry_friend_looks)});
}

// Replaces the base version entirely, with larger shake values and destroy() in place of
// dismiss(). Member::step() calls it after the smoke.
void o_fries::vanish() {
    shake.set(3, 6);
    destroy();
}
