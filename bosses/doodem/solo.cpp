// What is left of o_doodem once a twin is knocked out.

#include "art/bosses/doodem.h"
#include "bosses/common/boom.h"
#include "bosses/doodem/bullets.h"
#include "bosses/doodem/doodem.h"
#include "combat/damage_area.h"
#include "core/camera.h"
#include "core/easing.h"
#include "core/layers.h"
#include "engine/random.h"

namespace {

// An unseen hit area: its sprite is there for the shape and for an animation whose end removes it.
class o_doodem_damagearea1 : public o_damagearea {
    void create() override {
        sprite = s_doodem_damagearea1;
        alpha = 0;
        destroy_when_animationend = true;
    }
};

// Where the body lands; fall, slam and rise share it so that they meet.
constexpr double slam_y = 193;

constexpr RingPattern claw_fan(double direction) {
    return {.radius = 12,
            .unit_num = 3,
            .unit_int = 5,
            .rotation = direction,
            .time_int = 30,
            .num_1timing = 2,
            .int_1timing = 4,
            .obj = doodem_pool_claws};
}

constexpr RingPattern claw_spiral(double rotation, double spin) {
    return {.radius = 12,
            .unit_range = 4,
            .num_per_1un = 2,
            .unit_num = 2,
            .rotation = rotation,
            .spin_speed = spin,
            .time_int = 5,
            .obj = doodem_pool_claws};
}

constexpr RingPattern bead_ring(double rotation) {
    return {.radius = 12, .unit_num = 15, .rotation = rotation, .time_int = 18, .obj = doodem_pool_beads};
}

constexpr RingPattern turning_pairs(double rotation) {
    return {.radius = 12,
            .unit_range = 9,
            .num_per_1un = 2,
            .unit_num = 5,
            .rotation = rotation,
            .spin_speed = 2,
            .time_int = 12,
            .obj = doodem_pool_beads};
}

}  // namespace

// Counts states from the survivor's first, so both twins share one script. Taunt and line-up come
// once; sweep to rest then repeats until the defeat, for dem 62 to 67 and back to 62.
void o_doodem::fight_alone(bool as_dem) {
    const int first_state = as_dem ? doodem_state_dem_alone : doodem_state_doo_alone;
    const int next = state + 1;

    switch (state - first_state) {
        case doodem_solo_taunt:
            if (is_state_switched) hit_stop(0.2, 3);
            if (!after(180, next)) break;
            start_x = x;
            // The way to the point where hover will put him, as circular_dir stands still until
            // the sweep. Without it he would jump when the hovering starts.
            change_x = orig.x + along(circular_dir, circular_length).x - x;
            comment(as_dem ? Emoji::angry : Emoji::sad);
            break;
        case doodem_solo_line_up:
            // Held at 60 because a circular ease past its end takes the root of a negative number.
            x = ease_inout_circ(std::min(state_count, 60.0), start_x, change_x, 60);
            after(60, next);
            break;
        case doodem_solo_sweep:
            sweep(as_dem);
            if (above(state_count, 180)) state = next;
            break;
        case doodem_solo_tremble:
            comment_on_entry(as_dem ? Emoji::steam : Emoji::crying);
            if (is_state_switched) predownattack_angle = 0;
            // Steps of 60 degrees make a shake of six steps, reaching about 1.7 to either side of
            // orig.y.
            y = orig.y + 2 * sin_deg(predownattack_angle);
            // As fast in slow motion as ever, but still behind the pause menu.
            if (time_delta() > 0) predownattack_angle += 60;
            if (above(state_count, 60)) state = next;
            break;
        case doodem_solo_fall:
            y = ease_in_circ(state_count, orig.y, slam_y - orig.y, 20);
            if (after(20, next)) slam();
            break;
        case doodem_solo_floored:
            if (above(state_count, 30)) state = next;
            break;
        case doodem_solo_rise:
            y = std::lerp(slam_y, orig.y, std::min(state_count / 30, 1.0));
            after(30, next);
            break;
        case doodem_solo_rest: after(10, first_state + doodem_solo_sweep); break;
    }
}

void o_doodem::sweep(bool as_dem) {
    hover();
    // Pattern type and first angle are picked on entry, and the type is kept through the 180
    // frames; clearing the arrays keeps the last sweep's timing out.
    if (is_state_switched) {
        bullethell_type = rng.whole(0, 1);
        bullethell_ratation = rng.whole(0, 359);
        bullet_hell_array0 = bullet_hell_array1 = {};
    }
    as_dem ? fire_as_dem() : fire_as_doo();
}

void o_doodem::fire_as_dem() {
    if (bullethell_type == 0) {
        // Re-aimed between cycles, so both volleys of one cycle share an angle from 240 to 300.
        if (bullet_hell_array0.cycle_over()) bullethell_ratation = 270 + rng.whole(-30, 30);
        fire_with_friends(position(), claw_fan(bullethell_ratation), bullet_hell_array0);
    } else {
        // Mirrored spirals, each with an array of its own, since an array holds the timing of one
        // pattern.
        bullet_hell_generator(position(), claw_spiral(bullethell_ratation, 2), bullet_hell_array0);
        bullet_hell_generator(position(), claw_spiral(bullethell_ratation, -2), bullet_hell_array1);
    }
}

void o_doodem::fire_as_doo() {
    // Picks the function, not its result, so the two builders must keep the same signature.
    const auto pattern = bullethell_type == 0 ? bead_ring : turning_pairs;
    bullet_hell_generator(position(), pattern(bullethell_ratation), bullet_hell_array0);
}

void o_doodem::slam() {
    // Puts him exactly on the height that the rise starts from, wherever the last eased step left
    // him.
    y = slam_y;
    shake.shakey = 10;
    for (double side : {-20, 20}) emit(part_sys_effects, part_anim_smoke, {x + side, y + 5});
    spawn<o_doodem_damagearea1>({x, y + 5}, layer::instances);
    sound_play_boom();
}
