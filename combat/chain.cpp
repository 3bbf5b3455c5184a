/*
 * Keeps the chain gauge and the Break that a full gauge starts. Captures fill it, and the drain,
 * run once a frame, empties it after a short hold. During a Break `chain_high` follows the gauge
 * down, so both run out together. The king's gauge is copied from his power instead, and the
 * filling and draining leave it alone.
 */
#include "combat/chain.h"

#include "art/combat.h"
#include "audio/sounds.h"
#include "combat/player.h"
#include "core/battle_state.h"
#include "core/progress.h"

void mirror_power_gauge() {
    if (progress.chara_id != chara_king) return;
    if (below(battle.forcus_point, battle.forcus_point_max)) {
        battle.chain_high = 0;
        battle.chain_combo = 0;
        return;
    }
    battle.chain_combo = chain_combo_max * battle.power_fill();
    // Without this test a full gauge would replay the sound and the cut-in every frame.
    if (!battle.in_break()) chain_high_start();
}

void count_capture(double weight) {
    ++battle.combo;
    battle.scr_combo_count = 40;
    battle.scr_combo_hit = false;
    inc_chain_combo(weight);
}

void inc_chain_combo(double weight) {
    if (progress.chara_id != chara_king && battle.break_enabled && !battle.in_break()) {
        battle.chain_combo =
            std::clamp(battle.chain_combo + weight * battle.chain_combo_inc_rate, 0.0, chain_combo_max);
        if (at_least(battle.chain_combo, chain_combo_max)) {
            chain_high_start();
        } else {
            battle.chain_combo_dec_count = 60;
        }
    }
    // The records count captures by the king and during a Break too, when the gauge isn't filled.
    battle.maxchainthislevel = std::max(battle.maxchainthislevel, battle.combo);
    ++battle.totalchainthislevel;
}

void chain_high_start() {
    // For a draining gauge this value lasts only through the hold of 30, after which `chain_high`
    // is overwritten with the gauge.
    battle.chain_high = 120;
    battle.chain_combo_dec_count = 30;
    battle.cutin_count = cutin_count_max;
    battle.forcus_point = battle.forcus_point_max;
    play_sound(sd_break, 200);
}

void drain_chain_gauge() {
    if (progress.chara_id == chara_king) return;

    if (above(battle.chain_combo_dec_count, 0)) {
        battle.chain_combo_dec_count -= time_delta();
    } else if (above(battle.chain_combo, 0)) {
        const double speed = battle.in_break() ? battle.chain_high_dec_speed : chain_combo_dec_speed;
        battle.chain_combo = std::max(battle.chain_combo - time_delta() * speed, 0.0);
        if (battle.in_break()) battle.chain_high = battle.chain_combo;
    }
}

bool break_is_showing() {
    return battle.chain_high > 0.5;
}

void o_chainhigh_fire::create() {
    sprite = s_chainhigh_fire;
    alpha = 0;
}

void o_chainhigh_fire::begin_step() {
    animation_speed = time_delta();
    alpha = break_is_showing() ? 1 : 0;
    // The flame is moved only while it shows.
    if (break_is_showing()) move_to(player().position());
}
