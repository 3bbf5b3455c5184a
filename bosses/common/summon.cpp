/*
 * Carries a minion from its spawn point to its post, swings it there, and on its defeat charges
 * the boss, waits briefly and removes it.
 */
#include "bosses/common/summon.h"

#include "bosses/common/hover.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/easing.h"

void Summon::create() {
    o_summoned_parent::create();
    // If its maker sets no `dest`, it lands where it appeared.
    spawn_point = dest = position();
    circular_length = 10;
}

void Summon::dismiss() {
    create_spawn_effect(position());
    destroy();
}

void Summon::hover() {
    if (state >= summon_state_ready && state < boss_state_defeated) advance_hover(*this);
}

bool Summon::arrive() {
    constexpr double flight_frames = 30;

    if (state == summon_state_new) {
        create_spawn_effect(position());
        state = summon_state_arriving;
        return false;
    }
    move_to(spawn_point + (dest - spawn_point) * ease_inout_quint(state_count, 0, 1, flight_frames));
    if (!after(flight_frames, summon_state_ready)) return false;
    // The swing needs its centre at the post, which is reached only now.
    orig = position();
    circular_dir = 90;
    return true;
}

void Summon::pay_share(double divisor) {
    damage_to_boss(battle.boss_hp_max / divisor, *this, this);
    create_gem(gems_for_a_hit, position());
}

void Summon::perish(double divisor, Vec shake_by) {
    // The defeated state lasts several steps, but the boss must pay just once, on the first.
    if (is_state_switched) pay_share(divisor);
    if (!elapsed(5)) return;
    shake.set(shake_by.x, shake_by.y);
    dismiss();
}
