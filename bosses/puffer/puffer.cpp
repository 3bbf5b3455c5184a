/*
 * Runs the puffer's fight as two loops of states. In each loop a chooser waits, picks an attack
 * and clears the timers; the attack then fires for a set time and returns to its own chooser.
 * Falling to 70% health breaks off the first loop and leads through the puffing-up state into the
 * second, and no attack there leads back. Both choosers share choose_attack and its memory
 * pre_chosen, while the ring attacks share two timers, one for each ring fired at the same time.
 */
#include "bosses/puffer/puffer.h"

#include "art/bosses/puffer.h"
#include "bosses/common/choosers.h"
#include "bosses/common/rhythms.h"
#include "bosses/puffer/bullets.h"
#include "combat/pools.h"
#include "core/rooms.h"

namespace {

constexpr std::array<int, 3> first_attacks{puffer_state_fans, puffer_state_ring, puffer_state_twin_rings};
constexpr std::array<int, 3> puffed_attacks{puffer_state_arrowheads, puffer_state_crossing, puffer_state_counter_rings};

// The patterns hold settings only. What changes while firing is kept in the BulletHellData passed
// beside them, so one constant can serve two rings at once.
constexpr RingPattern aiming_fan{
    .radius = 26, .unit_num = 8, .unit_int = 10, .rotation = 270, .time_int = 70, .obj = puffer_pool_aiming};
constexpr RingPattern spinning_ring{.radius = 26,
                                    .unit_range = 7,
                                    .num_per_1un = 3,
                                    .unit_num = 6,
                                    .spin_speed = 2,
                                    .time_int = 10,
                                    .obj = puffer_pool_thorns};
constexpr RingPattern twin_ring{.radius = 26,
                                .unit_range = 7,
                                .num_per_1un = 2,
                                .unit_num = 4,
                                .spin_speed = 1.2,
                                .time_int = 11,
                                .obj = puffer_pool_thorns};
constexpr RingPattern counter_ring{.radius = 26,
                                   .unit_range = 5,
                                   .num_per_1un = 2,
                                   .unit_num = 4,
                                   .spin_speed = 1.5,
                                   .time_int = 6,
                                   .obj = puffer_pool_thorns};
// Clusters have no pool of their own, so the kind is given directly. No FriendRoll goes with it,
// because the cluster rolls for itself when created.
constexpr RingPattern arrowheads{
    .radius = 2, .unit_num = 4, .spin_speed = 2, .time_int = 20, .unpooled = kind<o_puffer_projectile_cluster1>};

// Each unit takes its bullets' own friend look.
constexpr FriendRoll friendly_units;

}  // namespace

void o_puffer::create() {
    boss_init(3000);
    create_puffer_pools();
    set_hover({.drop = 8});
}

// The puffed chooser keeps the puffed look, so between two attacks of the second loop he drops out
// of the attack look and back into it.
Sprite o_puffer::get_state_data(int for_state) const {
    switch (for_state) {
        case puffer_state_puffing_up:
        case puffer_state_puffed_chooser: return s_puffer_puffed;
        case puffer_state_arrowheads:
        case puffer_state_counter_rings:
        case puffer_state_crossing: return s_puffer_attack;
        case boss_state_defeated: return s_puffer_defeated;
        default: return s_puffer;
    }
}

void o_puffer::step() {
    Boss::step();
    hover();
    run_state();

    // Rests on the order of the state numbers: fans, ring and twin rings (20, 30, 35) lie below 39
    // and are cut short even in mid-attack. From 39 on the test fails, so he puffs up once. It
    // comes after run_state, and so overrides a change of state made there in the same step.
    if (state < puffer_state_puffing_up && battle.boss_hp_at_most(0.7)) {
        state = puffer_state_puffing_up;
        comment(Emoji::angry);
    }
}

void o_puffer::run_state() {
    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            // `after` is true only in the step that changes the state, so the emoji is shown once.
            if (after_game_start(boss_state_chooser)) comment(Emoji::pouting);
            break;
        case boss_state_chooser: choose_attack(first_attacks); break;
        case puffer_state_fans:
            bullet_hell_generator_friendunit(position(), aiming_fan, bullet_hell_array0, friendly_units);
            after(260, boss_state_chooser);
            break;
        case puffer_state_ring:
            bullet_hell_generator_friendunit(position(), spinning_ring, bullet_hell_array0, friendly_units);
            after(260, boss_state_chooser);
            break;
        case puffer_state_twin_rings:
            fire_opposed_rings(twin_ring, 45);
            after(260, boss_state_chooser);
            break;
        case puffer_state_puffing_up:
            // pre_chosen is an index, and the two lists share it. Had the ring (index 1) come
            // last, a kept 1 would count against the crossing, which is index 1 of the other list.
            if (after(240, puffer_state_puffed_chooser)) pre_chosen = -1;
            break;
        case puffer_state_puffed_chooser: choose_attack(puffed_attacks); break;
        case puffer_state_arrowheads:
            bullet_hell_generator(position(), arrowheads, bullet_hell_array0);
            after(300, puffer_state_puffed_chooser);
            break;
        case puffer_state_counter_rings:
            fire_opposed_rings(counter_ring, 0);
            after(300, puffer_state_puffed_chooser);
            break;
        case puffer_state_crossing:
            if (shot_count.every(70)) fire_crossing_volley();
            after(300, puffer_state_puffed_chooser);
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::wide); break;
    }
}

// Called every step of a chooser state, and does nothing until 40 frames have passed.
void o_puffer::choose_attack(std::span<const int> attacks) {
    if (!elapsed(40)) return;
    state = attacks[pick_other(static_cast<int>(attacks.size()), pre_chosen)];
    // Without this an attack would take over its timers partway through the cycle of the one
    // before.
    bullet_hell_array0 = bullet_hell_array1 = {};
    shot_count = {};

    // Reads the state just chosen. The ring and the twin rings match no case and start without an
    // emoji.
    switch (state) {
        case puffer_state_fans:
        case puffer_state_crossing: comment(Emoji::steam, {24, 0}); break;
        case puffer_state_arrowheads: comment(Emoji::pouting); break;
        case puffer_state_counter_rings: comment(Emoji::angry); break;
    }
}

// Takes the ring by value, since the second one needs a different rotation. Each ring has its own
// timer; with a shared one, the second call would push on the first ring's cycle.
void o_puffer::fire_opposed_rings(RingPattern ring, double second_rotation) {
    bullet_hell_generator_friendunit(position(), ring, bullet_hell_array0, friendly_units);
    ring.rotation = second_rotation;
    bullet_hell_generator_friendunit(position(), counter_spun(ring), bullet_hell_array1, friendly_units);
}

// One point is drawn for the whole volley, so the seven paths meet there and spread out again
// below. With x at 100 the spines start at 70, 80 and so on to 130, each 8 px below his centre.
void o_puffer::fire_crossing_volley() {
    const Vec crossing{1.0 * rng.whole(60, level_width - 60), 1.0 * rng.whole(120, 130)};
    for (int place = -3; place <= 3; ++place) {
        const Vec start{x + 10 * place, y + 8};
        create_projectile_from_pool<o_puffer_projectile3>(start, puffer_pool_crossing).send_through(crossing);
    }
}
