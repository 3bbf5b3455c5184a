/*
 * Gives the pockets, poles and other furniture of the table their looks and behaviour. A shot that
 * meets a standing pole knocks it, and go_down then takes a hit point and decides whether the pole
 * lies flat, rises and stands again, or vanishes in smoke.
 */
#include "bosses/cuesports/table.h"

#include "art/bosses/cuesports.h"
#include "combat/shot.h"
#include "engine/random.h"

void o_cuesports_goal::create() {
    sprite = s_cuesports_goal;
}

void MovingPocket::create() {
    o_cuesports_goal::create();
    heading = rng.side();
}

void MovingPocket::shuttle(double& coordinate, double far_end) {
    coordinate += heading;
    // The ends set the heading instead of flipping it, so a pocket that starts beyond an end walks
    // back in and doesn't jitter there.
    if (coordinate <= 8) heading = 1;
    if (coordinate >= far_end) heading = -1;
}

void o_cuesports_pole::create() {
    sprite = s_cuesports_pole;
    stand_at_own_depth();
}

void o_cuesports_pole::step() {
    state_update();

    switch (state) {
        case pole_state_new: state = pole_state_standing; break;
        case pole_state_down: go_down(); break;
        case pole_state_inactive:
            sprite = s_cuesports_pole_inactive;
            // Undoes the depth of 0 that go_down gave the lying pole.
            if (after(120, pole_state_rising)) stand_at_own_depth();
            break;
        case pole_state_rising:
            if (is_state_switched) play(s_cuesports_pole_activate);
            if (!reached_last_frame()) break;
            play(s_cuesports_pole);
            state = pole_state_standing;
            break;
        case pole_state_removed:
            emit(part_sys_effects, part_anim_smoke, position());
            destroy();
            break;
    }
}

void o_cuesports_pole::go_down() {
    // go_down runs on each step of the fall, but a fall may cost only one hit point.
    if (is_state_switched) {
        play(s_cuesports_pole_down);
        --hp;
    }
    if (hp <= 0) {
        alpha = 0;
        state = pole_state_removed;
    } else if (reached_last_frame()) {
        depth = 0;  // under the balls
        state = pole_state_inactive;
    }
}

void o_cuesports_pole::meetings() {
    meet<o_player_arrow>([&](o_player_arrow& shot) {
        // A pole that is down lets shots pass, and isn't knocked again.
        if (!is_standing()) return;
        knock();
        shot.destroy();
    });
}

void o_cuesports_pole_hp1::create() {
    o_cuesports_pole::create();
    // Has to follow the base create, which sets the ordinary sprite.
    sprite = s_cuesports_pole_hp1;
    hp = 1;
}

void o_cuesports_bumper::create() {
    sprite = s_cuesports_bumper;
}

void o_cuesports_wall::create() {
    sprite = s_cuesports_wall;
    mask = nullptr;
    set_scale(2);
}
