/*
 * Applies hits to the boss and the player, together with the shake, hit-stop, sounds and gauge
 * effects that go with them. The outcome goes into the shared `battle` record. A hit on the boss
 * changes health first, because the choice of hit-stop depends on whether the boss or the struck
 * summon has any left.
 */
#include "combat/damage.h"

#include "audio/sounds.h"
#include "combat/boss.h"
#include "combat/character_shots.h"
#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/camera.h"
#include "core/debug.h"
#include "core/progress.h"

namespace {

void pop_boss_gauge(double damage) {
    BossGauge& gauge = battle.boss_gauge;
    gauge.boss_gauge_damaged_count = 30;
    gauge.surf_boss_hp_time = 0;
    gauge.surf_boss_hp_sclmax = std::clamp(1 + damage * 0.002, 1.1, 2.0);
    gauge.surf_boss_hp_time_max = std::clamp(40 * (1 + (gauge.surf_boss_hp_sclmax - 1.1) * 8), 40.0, 360.0);
}

// Takes the first popup whose life has run out. If all are still showing, the number is dropped.
// `blink` is carried over from the slot's last use.
void show_damage_number(double damage, Vec attacker) {
    for (DamagePopup& popup : battle.scr_damage) {
        if (above(popup.life, 0)) continue;
        const Vec at = scatter(attacker - Vec{0, 20}, {10, 10});
        popup = {.life = 60, .value = damage * 10, .x = at.x, .y = at.y, .rise = 20, .blink = popup.blink};
        return;
    }
}

}  // namespace

void damage_to_boss(double amount, const Instance& attacker, o_boss_parent* struck) {
    const double factor = battle.in_break() ? battle.chain_combo_damage_rate : 1;
    // Rounded after the break bonus, so 3 at a rate of 1.2 counts as 4 for both health bars.
    double damage = round_even(amount * factor);
    // A negative amount heals, as a boss may lift itself back up. But a beaten boss stays beaten.
    if (!battle.boss_alive()) damage = std::max(damage, 0.0);
    battle.boss_hp = debug.debug_mode_bosshp ? 0 : std::clamp(battle.boss_hp - damage, 0.0, battle.boss_hp_max);
    if (struck && !boss_data[progress.level_id].struck_units_keep_hp) struck->hp -= damage;

    shake.set(2, 5);
    // Jasper hits so often that the game would crawl.
    if (!is_exactly<o_archer_projectile>(attacker)) hit_stop(0.1, 1);
    if (!battle.boss_alive()) start_kill_hit_stop();
    if (struck && struck->is_plain_summon() && at_most(struck->hp, 0)) hit_stop(0.2, 4);

    battle.scr_combo_hit = true;
    battle.scr_combo_count = 80;
    pop_boss_gauge(damage);
    play_sound(sd_boss_damage_4, 80, 0.9, 1.1);
    play_sound(sd_boss_damage_3, 79);
    show_damage_number(damage, attacker.position());
}

void damage_to_player(double amount) {
    battle.hp = std::clamp(battle.hp - amount, 0.0, 99.0);
    shake.add(3, 11);
    hit_stop(0.2, 3);
    battle.damaged_blinking_count = 20;
    battle.damaged_blinking_count2 = 0;
    play_sound(sd_player_damage_1, 90, 1, 1.1);
    play_sound(sd_player_damage_2, 89);
    battle.damaged_background_flash = 8;
}

void feel_blocked_hit(bool with_sound) {
    shake.set(1, 3);
    hit_stop(0.2, 1);
    if (with_sound) play_sound(sd_boss_damage_3, 77);
}

void start_kill_hit_stop() {
    hit_stop(0.1, 12);
    game_clock.time_mod = 1;
}
