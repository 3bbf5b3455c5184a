/*
 * Settles the duel between the boss's shots and the player's, and moves the falling ammunition and
 * the drained gems. A boss shot starts out passing; on touching a player's shot it either swallows
 * it, if its own time stamp is newer, or becomes capturable.
 */
#include "bosses/darkalex/shots.h"

#include "art/bosses/darkalex.h"
#include "combat/boss.h"
#include "core/battle_state.h"
#include "core/easing.h"
#include "engine/random.h"

namespace {

constexpr int alarm_capturable = 1;
constexpr double swallow_share = 5;  // as a capture by the player's shot

}  // namespace

void o_darkalex_projectile0::create() {
    o_projectile::create();
    wear(s_darkalex_projectile0);
    move_speed = 2.1;
    spin_every(9);
    trail = {15};
    returnable = returnable_pass;
    time = 0;
    set_alarm(alarm_capturable, 0);
}

void o_darkalex_projectile0::duel() {
    meet<o_player_arrow>([&](o_player_arrow& shot) {
        if (returnable != returnable_pass) return;
        // The comparison is strict, so equal stamps go to the player: 12.5 against 12.5 makes this
        // shot capturable.
        if (above(time, shot.time) && shot.friendly_type == friendly_type_player_shot) {
            swallow(shot);
        } else {
            returnable = returnable_capture;
        }
    });
}

void o_darkalex_projectile0::swallow(o_player_arrow& shot) {
    // The bound is inclusive, for the shot itself besides its captures: a num of 2 gives three
    // riders.
    for (int i = 0; i <= shot.num; ++i) {
        take_on_rider(*this, shot, position(), swallow_share, shot.damage_rate).sprite = s_darkalex_rider;
    }
    ++battle.chain_sound_num;
    shot.projectile_destroy();
    // Until this alarm goes off the shot still passes, so it can swallow another older one.
    set_alarm(alarm_capturable, 2);
}

void o_darkalex_projectile1::create() {
    o_projectile::create();
    wear(s_darkalex_projectile1);
    make_friend();
    spin_every(9);
    gem_num_rate = 2;
    part_count = {};
}

void o_darkalex_projectile1::step() {
    o_projectile::step();
    if (!part_count.due()) return;
    emit(part_sys_effects, part_shine, scatter(position(), {10, 10}));
    part_count.left = fx_rng.whole(6, 10);
}

void o_darkalex_gem::create() {
    sprite = s_darkalex_gem;
    start = position();
    // Taken once, so the gem doesn't follow a boss who moves.
    end = battle.boss_obj->position();
}

void o_darkalex_gem::step() {
    constexpr double duration = 20;

    time += time_delta();
    if (at_least(time, duration)) return destroy();
    move_to(start + (end - start) * ease_in_circ(time, 0, 1, duration));
}
