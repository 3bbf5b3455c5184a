/*
 * Takes a member from its call to its end: it drops in, waits, asks choose_attack() once and then
 * calls attack() on every step until it is defeated. The hover advances before the state is
 * handled.
 */
#include "bosses/fastfoods/member.h"

#include "bosses/common/hover.h"
#include "bosses/fastfoods/fastfoods.h"
#include "core/camera.h"
#include "core/easing.h"

void Member::create() {
    Summon::create();
    hp = hp_prev = 150;
    circular_dir = 0;
    circular_dir_speed = 4;
}

void Member::step() {
    Summon::step();
    advance_hover(*this, 1);

    switch (state) {
        case summon_state_new:
            create_spawn_effect(position());
            comment(greeting);
            state = summon_state_arriving;
            break;
        case summon_state_arriving: drop_in(); break;
        case member_state_wait:
            if (elapsed(40)) state = choose_attack();
            break;
        case boss_state_defeated:
            if (is_state_switched) pay_share(50);
            if (!elapsed(5)) break;
            wreck_smoke(position());
            vanish();
            break;
        // Any state not named above counts as an attack, so a subclass's state numbers must not
        // clash with these.
        default: attack(); break;
    }
}

// It circles all the way down, so the arrival moves the circle's centre.
void Member::drop_in() {
    constexpr double frames = 30;
    orig = spawn_point + (dest - spawn_point) * ease_inout_quint(state_count, 0, 1, frames);
    after(frames, member_state_wait);
}

void Member::vanish() {
    shake.set(2, 4);
    dismiss();
}

bool Member::in_second_phase() const {
    // Without a parent, the first phase's attacks apply.
    return parent && parent->phase == 1;
}
