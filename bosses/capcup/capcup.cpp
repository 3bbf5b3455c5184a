/*
 * Goes back and forth between a chooser and three attacks: a steady ring, bursts of rings, and a
 * rain of sprinkles with a windup before it and a rest after it. step moves between the states and
 * calls the generators, which draw on the pools made in create. Both ring attacks run on
 * bullet_hell_array0, while the rain has bullet_hell_array1 to itself. The rain is built column by
 * column, so that one shot in each row can be made a friend.
 */
#include "bosses/capcup/capcup.h"

#include "art/bosses/capcup.h"
#include "combat/pools.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

class o_capcup_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_capcup_projectile1, s_capcup_projectile1_friend);
        spin_every(9);
        roll_friend();
    }
};

// Doesn't roll to be a friend as the other two do: rain picks the friend, and a second one would
// open another gap.
class o_capcup_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_capcup_projectile2, s_capcup_projectile2_friend);
        spin_every(9);
    }
};

class o_capcup_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_capcup_projectile3, s_capcup_projectile3_friend);
        spin_every(15);
        roll_friend();
    }
};

enum : Pool { pool_ring, pool_bursts, pool_rain };

constexpr RingPattern steady_ring{.radius = 26, .unit_num = 7, .spin_speed = 1, .time_int = 17, .obj = pool_ring};
constexpr RingPattern ring_bursts{.radius = 26,
                                  .unit_num = 7,
                                  .spin_speed = 0.1,
                                  .time_int = 80,
                                  .num_1timing = 4,
                                  .int_1timing = 13,
                                  .obj = pool_bursts};

constexpr int rain_columns = 6;
constexpr double rain_margin = 10;
// Equal columns between the margins; the floating-point margin keeps the division from being cut
// to a whole number.
constexpr double rain_spacing = (level_width - 2 * rain_margin) / rain_columns;

}  // namespace

void o_capcup::create() {
    boss_init(350);
    create_pool(pool_ring, kind<o_capcup_projectile1>, 150);
    create_pool(pool_bursts, kind<o_capcup_projectile3>);
    create_pool(pool_rain, kind<o_capcup_projectile2>);
    set_hover({.y_factor = 0.5});
}

Sprite o_capcup::get_state_data(int for_state) const {
    switch (for_state) {
        case capcup_state_windup: return s_capcup_windup;
        // The rest keeps the rain's look; both ring attacks fall to the default.
        case capcup_state_rain:
        case capcup_state_rest: return s_capcup_rain;
        case boss_state_defeated: return s_capcup_defeated;
        default: return s_capcup;
    }
}

// No pattern timer is ever reset, so each attack picks up where the last of its kind left off.
void o_capcup::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after_game_start(capcup_state_pause)) comment(Emoji::smile);
            break;
        case capcup_state_pause: after(50, boss_state_chooser); break;
        case boss_state_chooser: choose_attack(); break;
        case capcup_state_ring:
            bullet_hell_generator(position(), steady_ring, bullet_hell_array0);
            after(320, boss_state_chooser);
            break;
        case capcup_state_ring_bursts:
            bullet_hell_generator(position(), ring_bursts, bullet_hell_array0);
            after(180, boss_state_chooser);
            break;
        // The chooser picks this state and not the rain itself, so the look changes before the
        // sprinkles fall.
        case capcup_state_windup: after(30, capcup_state_rain); break;
        case capcup_state_rain: rain(); break;
        case capcup_state_rest: after(120, boss_state_chooser); break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::squinting); break;
    }
}

void o_capcup::choose_attack() {
    // Drawn afresh from all three each time, so an attack may follow itself.
    if (elapsed(40)) state = rng.pick({capcup_state_ring, capcup_state_windup, capcup_state_ring_bursts});
}

void o_capcup::rain() {
    comment_on_entry(Emoji::squinting);
    // Drawn ahead of the generator call, so that a new pair of rows has its column before the
    // first row is made.
    if (bullet_hell_array1.cycle_over()) hole_pos = rng.whole(0, rain_columns - 1);

    if (bullet_hell_generator_manual(95, 12, 2, bullet_hell_array1)) {
        for (int column = 0; column < rain_columns; ++column) {
            // The added half puts each sprinkle at the centre of its column; -8 starts it above
            // the top edge.
            const Vec start{rain_margin + (column + 0.5) * rain_spacing, -8};
            o_projectile& sprinkle = create_projectile_from_pool_heartrate(start, pool_rain, no_hearts);
            sprinkle.unit_vector = straight_down;
            if (column == hole_pos) sprinkle.befriend();
        }
        sound_play_volley();
    }
    after(600, capcup_state_rest);
}
