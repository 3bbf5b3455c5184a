/*
 * Runs the saucer fight as a state machine in step(). Rings go up, the saucer rests, and one
 * attack alternates with that rest until a hit gets through. user_event_damaged() then forces the
 * way through stun, recovery and barrage back to new rings. The number of ring sets raised, phase,
 * picks the attack, the density of the rings and the look of the saucer. The attacks share
 * bullet_hell_array0, which begin_attack() clears before each one.
 */
#include "bosses/ufocat/ufocat.h"

#include "art/bosses/ufocat.h"
#include "bosses/ufocat/pieces.h"
#include "combat/drops.h"
#include "combat/pools.h"
#include "core/camera.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

// With the rest of 60 frames before it, an attack comes round about every 300 frames. The barrage
// lasts as long.
constexpr double attack_length = 240;
constexpr double muzzle_drop = 8;

constexpr DrawnPicture tee{R"(
    ###
    .#.
)"};
constexpr DrawnPicture zig{R"(
    #.
    .#
    #.
)"};
// The mirror image of zig.
constexpr DrawnPicture zag{R"(
    .#
    #.
    .#
)"};

constexpr PixelPattern tee_volleys{
    .picture = tee, .time_int = 30, .int_1timing = 5, .spacing = 7, .obj = ufocat_pool_paw};

// Degrees between the places of a ring.
constexpr double inner_step = 360.0 / 11;
// The fullest rings fill 8 of 11 inner places and 11 of 14 outer ones, so each keeps three places
// empty for a shot to pass.
constexpr double outer_step = 360.0 / 14;

// The saucer is the worse for wear with every stun.
Sprite saucer_look(int wear) {
    // Takes a ring count: 0 and 1 give the first look, 2 the second, and 3 or more the last.
    return wear <= 1 ? s_ufocat_phase1 : wear == 2 ? s_ufocat_phase2 : s_ufocat_phase3;
}

double draw_column_x() {
    return level_width / 2.0 + rng.whole(-50, 50);
}

}  // namespace

void o_ufocat::create() {
    boss_init(1500);
    create_ufocat_pools();
    set_hover({.drop = 4});
}

Sprite o_ufocat::get_state_data(int for_state) const {
    switch (for_state) {
        case ufocat_state_ready: return saucer_look(phase);
        case ufocat_state_column_shots: return s_ufocat_attack;
        case ufocat_state_zigzag_volleys: return s_ufocat_attack2;
        case ufocat_state_stunned:
        case ufocat_state_recover:
        case ufocat_state_barrage: return phase == 1 ? s_ufocat_phase2 : s_ufocat_phase3;
        // phase goes up only at the end of this state, in raise_rings(). Adding one here gives the
        // look that the ready state will show, so the sprite doesn't change between the two.
        case ufocat_state_reshield: return saucer_look(phase + 1);
        case boss_state_defeated: return s_ufocat_defeated;
        default: return s_ufocat;
    }
}

void o_ufocat::step() {
    Boss::step();
    // It holds still for the barrage, whose rows start from its current y.
    if (state != ufocat_state_barrage) hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, ufocat_state_reshield)) comment(Emoji::slightly);
            break;
        case ufocat_state_reshield:
            if (above(state_count, 20)) raise_rings();
            break;
        case ufocat_state_ready:
            if (elapsed(60)) begin_attack();
            break;
        case ufocat_state_tee_volleys: drop_picture(tee_volleys); break;
        case ufocat_state_column_shots: drop_columns(); break;
        case ufocat_state_zigzag_volleys: drop_zigzags(); break;
        // Stun, recovery and barrage take about 180, 120 and 240 frames, so some 540 pass before
        // the rings begin to return.
        case ufocat_state_stunned:
            if (above(state_count, 180)) state = ufocat_state_recover;
            break;
        case ufocat_state_recover:
            if (above(state_count, 120)) state = ufocat_state_barrage;
            break;
        case ufocat_state_barrage: barrage(); break;
        case boss_state_defeated: smoulder(DefeatSmoke::sounding, Emoji::dizzy); break;
    }
}

// A hit counts only below the stunned state. Recovery, barrage and reshield have higher numbers,
// so one comparison shuts them all out; a new state must be numbered with this in mind.
void o_ufocat::user_event_damaged() {
    if (state >= ufocat_state_stunned) return;

    state = ufocat_state_stunned;
    destroy_all_shield();
    hit_stop(0.1, 2);
    shake.set(3, 10);
    // Phase is still 0 when the hit comes before the first rings are up, and that pays 11 drops
    // instead of 6.
    const int drops = phase == 0 ? 11 : 6;
    for (int i = 0; i < drops; ++i) create_drop_shield(1, position());
    create_gem(8, position());
    comment(Emoji::confounded);
}

// Set one is three pieces in each ring, from random angles. Set two is two opposite groups of
// three per ring, with the outer groups a quarter turn from the inner. Later sets are 8 and 11
// pieces.
void o_ufocat::raise_rings() {
    const auto inner = [&](double from, int pieces) {
        create_shield(kind<o_ufocat_shield1>, position(), from, pieces, inner_step);
    };
    const auto outer = [&](double from, int pieces) {
        create_shield(kind<o_ufocat_shield2>, position(), from, pieces, outer_step);
    };

    if (phase == 1) {
        for (const double from : {0, 180}) inner(from, 3);
        for (const double from : {90, 270}) outer(from, 3);
    } else {
        inner(rng.whole(0, 359), phase == 0 ? 3 : 8);
        outer(rng.whole(0, 359), phase == 0 ? 3 : 11);
    }
    // Raised last, because the choices above go by the number of sets before this one.
    ++phase;
    state = ufocat_state_ready;
}

// Reached only after raise_rings(), so phase is at least 1. From the third set on it is zigzags
// each time.
void o_ufocat::begin_attack() {
    bullet_hell_array0 = {};
    state = phase == 1   ? ufocat_state_tee_volleys
            : phase == 2 ? ufocat_state_column_shots
                         : ufocat_state_zigzag_volleys;
    // The first column needs its place now; drop_columns() draws later ones as each cycle ends.
    if (state == ufocat_state_column_shots) shot_x = draw_column_x();
}

void o_ufocat::drop_picture(const PixelPattern& pattern) {
    const double middle = rng.whole(20, level_width - 20);
    // Measured from orig.y, so hovering doesn't shift the height at which the picture starts.
    bullet_hell_generator_pixel_friendunit({middle, orig.y + muzzle_drop}, pattern, bullet_hell_array0, {});
    after(attack_length, ufocat_state_ready);
}

void o_ufocat::drop_columns() {
    comment_on_entry(Emoji::angry);
    const bool fire_now = bullet_hell_generator_manual(19, 7, 3, bullet_hell_array0);
    // Redrawn between the timing call and the shot, so a shot due on this same step already falls
    // in the new column.
    if (bullet_hell_array0.cycle_over()) shot_x = draw_column_x();
    if (fire_now) {
        create_projectile_from_pool({shot_x, y + muzzle_drop}, ufocat_pool_paw).unit_vector = straight_down;
        sound_play_volley();
    }
    after(attack_length, ufocat_state_ready);
}

void o_ufocat::drop_zigzags() {
    // The pattern is rebuilt on each step, so the shape is kept in a member. Drawn afresh each
    // time, it could change halfway through a volley.
    if (bullet_hell_array0.cycle_over()) bullethell_shape = rng.one_in(2) ? zig : zag;
    drop_picture(
        {.picture = bullethell_shape, .time_int = 30, .int_1timing = 4, .spacing = 12, .obj = ufocat_pool_paw});
}

// The rows are centred on the field, wherever the saucer has stopped.
void o_ufocat::barrage() {
    // Five columns span four spaces, or 40% of the field's width, and each row is shifted by up to
    // 8 pixels as a whole.
    constexpr double spacing = level_width / 10.0;

    // Starts the count afresh, so that nothing left from an earlier barrage delays the first row.
    if (is_state_switched) shot_count2 = {};
    if (shot_count2.every(6)) {
        const double middle = level_width / 2.0 + rng.whole(-8, 8);
        for (int column = -2; column <= 2; ++column) {
            const Vec start{middle + column * spacing, y + muzzle_drop};
            create_projectile_from_pool_heartrate(start, ufocat_pool_fishbone, no_hearts).unit_vector = straight_down;
        }
    }
    if (above(state_count, attack_length)) state = ufocat_state_reshield;
}
