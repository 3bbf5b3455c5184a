/*
 * Runs a boss who repeats one round: rest, inflate while turning to the next goal, pause, then fly
 * there shrinking and shooting. plan_flight sets the goal and angles that inflate and fly ease
 * between, so it has to run before either. next_pattern chooses the bullets of a flight from his
 * health and a count of flights, and start_pattern resets what fire will use. Bombs run on a timer
 * of their own, beside the round.
 */
#include "bosses/mrballoon/mrballoon.h"

#include "art/bosses/mrballoon.h"
#include "bosses/common/run_down.h"
#include "bosses/mrballoon/bullets.h"
#include "combat/pools.h"
#include "core/achievements.h"
#include "core/battle_state.h"
#include "core/easing.h"
#include "core/palette_list.h"
#include "core/rooms.h"
#include "engine/draw.h"
#include "engine/random.h"

namespace {

constexpr double radius_min = 8;
constexpr double inflate_frames = 30;
constexpr double shortest_flight = 40;
constexpr int flights_to_a_pick = 3;

constexpr RingPattern ring(int bullets, double period, double rotation, double spin) {
    return {.radius = 20,
            .unit_num = bullets,
            .rotation = rotation,
            .spin_speed = spin,
            .time_int = period,
            .obj = mrballoon_pool_rings};
}

// The rotation is rolled on each call, so every ring fired comes out at an angle of its own.
RingPattern scattered_ring() {
    return ring(8, 10, rng.whole(0, 359), 0);
}

constexpr RingPattern spinning_clumps{.radius = 20,
                                      .unit_range = 6,
                                      .num_per_1un = 3,
                                      .unit_num = 4,
                                      .spin_speed = 8,
                                      .time_int = 14,
                                      .num_1timing = 2,
                                      .int_1timing = 1,
                                      .obj = mrballoon_pool_rings};
constexpr RingPattern twin_spiral = ring(2, 2, 0, 10);

}  // namespace

void o_mrballoon::create() {
    boss_init(2500);
    create_mrballoon_pools();
    face_spr = s_mrballoon_face_flying;
}

Sprite o_mrballoon::get_state_data(int) const {
    return s_mrballoon;
}

void o_mrballoon::step() {
    Boss::step();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, mrballoon_state_rest)) comment(Emoji::grinning);
            break;
        case mrballoon_state_rest:
            if (after(20, mrballoon_state_inflate)) plan_flight();
            break;
        case mrballoon_state_inflate: inflate(); break;
        case mrballoon_state_full:
            if (after(10, mrballoon_state_flight)) start_pattern(next_pattern());
            break;
        case mrballoon_state_flight: fly(); break;
        case boss_state_defeated:
            face_spr = s_mrballoon_face_defeated;
            smoulder(DefeatSmoke::sounding);
            break;
    }
    // bullethell_type keeps its value between flights, so the bombs go on falling while he rests
    // and inflates, until he is defeated.
    if (bullethell_type == with_bombs && state != boss_state_defeated) drop_bombs();
    // The radius drives the size of the body, and the scale is 1 when he is fully inflated.
    set_scale(radius / radius_max);
}

void o_mrballoon::plan_flight() {
    start = position();
    start_dir = dir;
    // Goals nearer than 40 pixels are rolled again. The distance also serves as the duration in
    // frames, so a flight of 100 pixels takes 100 frames and averages one pixel a frame.
    do {
        dest.x = rng.whole(24, level_width - 24);
        dest.y = rng.whole(40, 88);
        move_duration = distance(start, dest);
    } while (below(move_duration, shortest_flight));
    dest_dir = direction_to(start, dest);
}

// The turn is the plain difference of the two angles, so he sometimes takes the long way round.
void o_mrballoon::inflate() {
    // The time is capped so that a late frame cannot ease beyond the full radius or the goal
    // angle.
    const double time = std::min(state_count, inflate_frames);
    face_spr = s_mrballoon_face_inflating;
    radius = ease_inout_sine(time, radius_min, radius_max - radius_min, inflate_frames);
    dir = ease_inout_circ(time, start_dir, dest_dir - start_dir, inflate_frames);
    after(inflate_frames, mrballoon_state_full);
}

// Between 65% and half of his health, only the free picks bring bombs.
o_mrballoon::Pattern o_mrballoon::next_pattern() {
    // A free pick sets the count to 1, and the next two flights raise it to 2 and 3, so every
    // third flight after it is free again.
    const bool free_pick = move_num >= flights_to_a_pick;
    move_num = free_pick ? 1 : move_num + 1;

    // At 60% health a free pick brings bombs, while the two flights after it fail the stricter
    // test of 50% and bring the weight.
    if (battle.boss_hp_at_most(free_pick ? 0.65 : 0.5)) return with_bombs;
    if (battle.boss_hp_at_most(0.85)) return with_weight;
    // Above 85%, a flight without a free pick repeats the last pattern, so a pattern lasts three
    // flights.
    return free_pick ? rng.pick({scattered_rings, swaying_spokes, double_rings}) : bullethell_type;
}

void o_mrballoon::start_pattern(Pattern pattern) {
    // The timer is set only when the bombs begin. Setting it on every flight would disturb the
    // countdown that is already running between flights.
    if (pattern == with_bombs && bullethell_type != with_bombs) shot_count_bomb = 60;
    bullethell_type = pattern;
    bullet_hell_array0 = bullet_hell_array1 = {};

    switch (pattern) {
        case scattered_rings: break;
        case swaying_spokes:
            spin_dir = rng.side();
            // The first swing lasts 30 frames and the later ones 12, as fire reverses the spin.
            bullethell_spin_count = 30;
            break;
        case double_rings:
            rot = rng.whole(0, 359);
            rot2 = rng.whole(0, 359);
            break;
        case with_weight:
        case with_bombs:
            shot_count = rng.whole(10, 20);
            // This is an index into the three patterns of fire_late_rings, so the upper bound has
            // to follow that list.
            bullethell_type2 = rng.whole(0, 2);
            break;
    }
}

void o_mrballoon::fly() {
    const double time = std::min(state_count, move_duration);
    face_spr = s_mrballoon_face_flying;
    // Position and radius ease over the same time, so he reaches the goal just as he is down to
    // radius_min. He moves before fire runs, so bullets leave from his new place.
    move_to(start + (dest - start) * ease_inout_cubic(time, 0, 1, move_duration));
    radius = ease_inout_sine(time, radius_max, radius_min - radius_max, move_duration);
    fire();
    if (part_count.every(2)) emit_jet(part_sys_instanceback, position(), dir, radius + 10);
    after(move_duration, mrballoon_state_rest);
}

void o_mrballoon::fire() {
    switch (bullethell_type) {
        case scattered_rings: bullet_hell_generator(position(), scattered_ring(), bullet_hell_array0); break;
        case swaying_spokes:
            bullet_hell_generator(position(), ring(6, 5, 0, spin_dir), bullet_hell_array0);
            if (run_down(bullethell_spin_count)) {
                spin_dir = -spin_dir;
                bullethell_spin_count = 12;
            }
            break;
        case double_rings:
            bullet_hell_generator(position(), ring(5, 7, rot, 0), bullet_hell_array0);
            // A spin of up to a full turn a frame puts each dense ring at an angle of its own.
            bullet_hell_generator(position(), ring(19, 20, 0, rot2), bullet_hell_array1);
            break;
        case with_weight:
            fire_late_rings();
            // The first test keeps a countdown that has already run out from dropping again, so a
            // flight has one weight, 10 to 20 frames after its start.
            if (above(shot_count, 0) && run_down(shot_count)) {
                create_projectile_from_pool_heartrate({x, y + 20}, mrballoon_pool_weights, no_hearts).unit_vector =
                    straight_down;
            }
            break;
        case with_bombs: fire_late_rings(); break;
    }
}

void o_mrballoon::fire_late_rings() {
    const std::array rings{scattered_ring(), spinning_clumps, twin_spiral};
    bullet_hell_generator(position(), rings[bullethell_type2], bullet_hell_array1);
}

void o_mrballoon::drop_bombs() {
    // The first bomb comes 60 frames after the bombs begin and the later ones 200 frames apart.
    // They start just above the screen and dive within 6 degrees of straight down.
    if (!run_down(shot_count_bomb)) return;
    const Vec sky{static_cast<double>(rng.whole(8, level_width - 8)), -8};
    auto& bomb = create_projectile_from_pool<o_mrballoon_projectile3>(sky, mrballoon_pool_bombs);
    bomb.launch(270 + rng.whole(-6, 6));
    shot_count_bomb = 200;
}

void o_mrballoon::draw() {
    // So that he also flashes when a bomb is shot down.
    hp = battle.boss_hp;
    notice_hit();
    if (state == boss_state_hidden) return;

    const bool flashing = above(damaged_flash, 0);
    // The fog lasts until the end of draw, so the rim, tail, body and face all flash together.
    const Fog flash(flashing ? std::optional(key_color_prim) : std::nullopt);
    if (flashing) damaged_flash -= display_delta();

    // Eight copies shifted by 2 pixels and drawn before the body leave a rim around it. They take
    // his scale, so the rim follows the body as it swells, while its width stays the same.
    for (Vec rim : {Vec{-2, -2}, {0, -2}, {2, -2}, {-2, 0}, {2, 0}, {-2, 2}, {0, 2}, {2, 2}}) {
        draw_sprite(s_mrballoon_body2, 0, position() + rim, {.xscale = xscale, .yscale = yscale});
    }
    draw_sprite(s_mrballoon_tail, 0, position() + along(dir + 180, radius), {.angle = dir});
    draw_self();
    // The face sits halfway from the centre to the edge, on the side he is heading for, and moves
    // outwards as he inflates.
    const Vec face = position() + along(dir, radius / 2);
    draw_sprite(face_spr, 0, {std::floor(face.x), std::floor(face.y)});
}

// Only for a fight in which no balloon bomb reached the floor.
void o_mrballoon::post_results_achievements() const {
    // The count is raised by bombs that fall past the floor, so a fight in which none was dropped
    // also passes.
    if (bombs_landed == 0) post_achievement(ACV_BATTLLOON);
}
