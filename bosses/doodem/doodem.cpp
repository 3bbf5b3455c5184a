/*
 * Runs a boss who alternates between one body and two twins. The chooser picks one of two attacks,
 * then the body splits, waits unseen while the twins fight, calls them back and chooses again.
 * Damage in either shape lowers hp_doo and hp_dem, which check_knock_outs reads after the state
 * code of each step. Once one twin is out, the state jumps to the survivor's numbers and
 * fight_alone takes over.
 */
#include "bosses/doodem/doodem.h"

#include "art/bosses/doodem.h"
#include "bosses/doodem/bullets.h"
#include "combat/drops.h"
#include "combat/player.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/layers.h"
#include "engine/random.h"

namespace {

constexpr double attack_frames = 130;

constexpr RingPattern four_pairs(double rotation, double spin) {
    return {.radius = 16,
            .unit_range = 42,
            .num_per_1un = 2,
            .unit_num = 4,
            .rotation = rotation,
            .spin_speed = spin,
            .time_int = 22,
            .obj = doodem_pool_beads};
}

constexpr RingPattern four_singles(double rotation, double spin) {
    return {.radius = 16,
            .unit_num = 4,
            .rotation = rotation,
            .spin_speed = spin,
            .time_int = 15,
            .num_1timing = 2,
            .int_1timing = 6,
            .obj = doodem_pool_flints};
}

constexpr RingPattern opposite_fans(double rotation) {
    return {.radius = 16,
            .unit_range = 110,
            .num_per_1un = 7,
            .unit_num = 2,
            .rotation = rotation,
            .time_int = 30,
            .num_1timing = 2,
            .int_1timing = 6,
            .obj = doodem_pool_flints};
}

bool is_split(int state) {
    return state == doodem_state_twins_out || state == doodem_state_gathering;
}

}  // namespace

void o_doodem::create() {
    boss_init(1000);
    create_doodem_pools();
    set_hover({.length = 15, .speed = 1, .drop = 36, .start_dir = circular_dir});
    y = orig.y;
    // Needs the maximum, so boss_init has to come first. At 1000 each twin has 350, so one who
    // takes all the damage is out before the boss is down to half.
    hp_doo = hp_dem = 0.35 * battle.boss_hp_max;
    defeated_look = s_doodem;
}

Sprite o_doodem::get_state_data(int for_state) const {
    if (for_state == boss_state_defeated) return defeated_look;
    // States from 70 up also pass the test for 60 and up, so doo has to be asked about first.
    if (for_state >= doodem_state_doo_alone) return s_doodem_doo_alone;
    if (for_state >= doodem_state_dem_alone) return s_doodem_dem_alone;
    return is_split(for_state) ? nullptr : s_doodem;
}

void o_doodem::step() {
    Boss::step();
    if (is_split(state)) alpha = 0;

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, doodem_state_chooser)) comment(Emoji::slightly);
            break;
        case doodem_state_chooser: choose_attack(); break;
        case doodem_state_pinwheels: fire_pinwheels(); break;
        case doodem_state_cross: fire_cross(); break;
        case doodem_state_before_split:
            if (!after(80, doodem_state_twins_out)) break;
            inst_doo = send_out(kind<o_doo>, circular_dir_doo);
            inst_dem = send_out(kind<o_dem>, circular_dir_dem);
            break;
        case doodem_state_twins_out:
            if (!after(240, doodem_state_gathering)) break;
            for (Twin& twin : each<Twin>()) twin.state = twin_state_recall;
            break;
        // As long as a recalled twin needs: 90 frames of waiting and 30 of drawing in.
        case doodem_state_gathering: after(120, doodem_state_rejoined); break;
        case doodem_state_rejoined: after(60, doodem_state_chooser); break;
        case boss_state_defeated: smoulder(DefeatSmoke::sounding, Emoji::confounded); break;
        default: fight_alone(state < doodem_state_doo_alone); break;
    }
    // A twin who is out keeps a count of zero or less, so checking on would knock him out again
    // every step.
    if (state < doodem_state_dem_alone) check_knock_outs();
}

void o_doodem::user_event_damaged() {
    // Joined, the two share a blow: 10 damage takes 5 from each, where a twin on his own loses all
    // 10.
    hp_doo -= damaged_val / 2;
    hp_dem -= damaged_val / 2;
}

void o_doodem::choose_attack() {
    if (!elapsed(30)) return;
    state = rng.pick({doodem_state_pinwheels, doodem_state_cross});
    bullet_hell_array0 = bullet_hell_array1 = {};
    if (state != doodem_state_pinwheels) return;
    bullethell_ratation = direction_to(position(), player().position());
    bullethell_dir = rng.side();
}

void o_doodem::fire_pinwheels() {
    fire_with_friends(position(), four_pairs(bullethell_ratation, 0.5 * bullethell_dir), bullet_hell_array0);
    // Turned by half the 90 degrees between four units, the singles come out between the pairs and
    // then spin against them.
    fire_with_friends(position(), four_singles(bullethell_ratation + 45, -0.5 * bullethell_dir), bullet_hell_array1);
    after(attack_frames, doodem_state_before_split);
}

void o_doodem::fire_cross() {
    fire_with_friends(position(), four_pairs(0, 0), bullet_hell_array0);
    if (bullet_hell_array1.cycle_over()) bullethell_ratation = rng.whole(0, 359);
    fire_with_friends(position(), opposite_fans(bullethell_ratation), bullet_hell_array1);
    after(attack_frames, doodem_state_before_split);
}

// The angle is the one the twin handed back when he last rejoined, so his circling carries on from
// there; the first time they stand opposite, at 0 and 180.
Twin& o_doodem::send_out(Kind<Twin> twin, double angle) {
    Twin& made = twin.spawn(position(), layer::instances);
    made.parent = *this;
    made.circular_dir = angle;
    return made;
}

// One blow can fell both. Then doo gets up again to fight on, but the defeat is still shown as dem's.
void o_doodem::check_knock_outs() {
    // At half health one must go even if both have something left: 500 damage out of 1000, shared
    // evenly, leaves each with 100. A tie fells dem.
    if (battle.boss_hp_at_most(0.5)) (below(hp_doo, hp_dem) ? hp_doo : hp_dem) = 0;

    const bool doo_out = at_most(hp_doo, 0);
    const bool dem_out = at_most(hp_dem, 0);
    if (!doo_out && !dem_out) return;

    if (doo_out) knock_out(inst_doo, doodem_state_dem_alone);
    if (dem_out) {
        knock_out(inst_dem, doodem_state_doo_alone);
        hit_stop(0.2, 4);
    }
    defeated_look = doo_out ? s_dem_knockout : s_doo_knockout;
    // Comes after knock_out, which still reads the fallen twin's place. The survivor goes too, as
    // the body fights on for him.
    for (Twin& twin : each<Twin>()) twin.destroy();
}

void o_doodem::knock_out(Ref<Twin> twin, int next) {
    const Vec place = twin ? twin->position() : position();
    wreck_smoke(place);
    shake.set(4, 8);
    create_gem(6, place);
    state = next;
}
