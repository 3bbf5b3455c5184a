/*
 * Runs a boss fight as a state machine: a step updates the parent, hovers, and then hands the
 * current state to its handler. The chooser picks an index into the slow or the fast table, and
 * the attack returns to the chooser after a set time. The rain is reached by way of a wind-up. The
 * handlers share one shot countdown, so what an attack leaves on it can carry into the next.
 */
#include "bosses/xiaolongbros/xiaolongbros.h"

#include "art/bosses/common.h"
#include "art/bosses/xiaolongbros.h"
#include "audio/sounds.h"
#include "bosses/common/bouncy_rain.h"
#include "bosses/common/choosers.h"
#include "bosses/xiaolongbros/bullets.h"
#include "combat/pools.h"
#include "core/layers.h"

namespace {

// An index names an attack only together with its table: 1 is the rings here but the wind-up in
// the fast table, and 2 is the reverse.
constexpr std::array attacks{xiaolongbros_state_bombs, xiaolongbros_state_rings, xiaolongbros_state_windup};
constexpr std::array fast_attacks{xiaolongbros_state_fast_bombs, xiaolongbros_state_fast_windup,
                                  xiaolongbros_state_fast_rings};

void sound_play_throw() {
    play_sound(sd_boss_shot_1, 20);
}

}  // namespace

void o_xiaolongbros::create() {
    // This has to come before the pools are created, because it empties the pools.
    boss_init(500);
    create_xiaolongbros_pools();
    set_hover({.speed = 1});
}

Sprite o_xiaolongbros::get_state_data(int for_state) const {
    switch (for_state) {
        case xiaolongbros_state_windup: return s_xiaolongbros_windup;
        case xiaolongbros_state_rain: return s_xiaolongbros_rain;
        case boss_state_defeated: return s_xiaolongbros_defeated;
        default: return s_xiaolongbros;
    }
}

void o_xiaolongbros::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after_game_start(xiaolongbros_state_opening)) comment(Emoji::natural);
            break;
        case xiaolongbros_state_opening:
            if (elapsed(45)) begin_attack(rng.whole(0, 2), false);
            break;
        case boss_state_chooser:
            // The health is read only when an attack is picked, so one under way keeps its pace.
            // Of 500 health, 400 is where the fast table takes over.
            if (elapsed(60)) begin_attack(pick_other(3, pre_chosen), battle.boss_hp_at_most(0.8));
            break;
        case xiaolongbros_state_bombs: throw_bombs(60); break;
        case xiaolongbros_state_fast_bombs: throw_bombs(30); break;
        case xiaolongbros_state_windup: wind_up(xiaolongbros_state_rain); break;
        case xiaolongbros_state_fast_windup: wind_up(xiaolongbros_state_fast_rain); break;
        case xiaolongbros_state_rain: rain(4, 20); break;
        case xiaolongbros_state_fast_rain: rain(2, 10); break;
        case xiaolongbros_state_rings: throw_rings(60); break;
        case xiaolongbros_state_fast_rings: throw_rings(30); break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::natural); break;
    }
}

// `index` must be 0 to 2, the range of both tables.
void o_xiaolongbros::begin_attack(int index, bool fast) {
    state = (fast ? fast_attacks : attacks)[index];
    // The first bomb waits for what the last attack left on the countdown.
    if (index != 0) shot_count = {};
    if (index == 1) comment(Emoji::hushed);
}

void o_xiaolongbros::wind_up(int next) {
    if (above(frame, last_frame()) || passed_last_frame()) state = next;
}

void o_xiaolongbros::throw_bombs(double period) {
    if (shot_count.every(period)) {
        auto& bomb = create_projectile_from_pool<o_xiaolongbros_projectile3>({x, y + 8}, xiaolongbros_pool_bombs);
        bomb.unit_vector = straight_down;
        // The size is drawn before the side, so the swerve lies in -30 to -6 or 6 to 30 and no
        // bomb falls almost straight.
        bomb.change_x = rng.whole(6, 30);
        bomb.change_x *= rng.side();
        sound_play_throw();
    }
    after(280, boss_state_chooser);
}

void o_xiaolongbros::rain(double period, double beat) {
    // The sound has a countdown of its own, restarted on entry, and its beat is five times the
    // drops' period: 20 to 4, or 10 to 2.
    if (is_state_switched) sound_time = {};
    if (shot_count.every(period)) drop_bouncy_rain(xiaolongbros_pool_rain);
    if (sound_time.every(beat)) sound_play_throw();
    after(400, boss_state_chooser);
}

void o_xiaolongbros::throw_rings(double period) {
    if (shot_count.every(period)) {
        auto& ring = spawn<o_xiaolongbros_projectile_cluster1>({x, y + 8}, layer::projectiles);
        const double slant = rng.real(25, 50);
        // The vertical part stays 1 whatever the slant, so the vector is longer than one unit. A
        // slant of 30 gives {-0.5, 1} or {0.5, 1}.
        ring.unit_vector = {cos_deg(270 - slant * rng.side()), 1};
        sound_play_throw();
    }
    after(200, boss_state_chooser);
}
