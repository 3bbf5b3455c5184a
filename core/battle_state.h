#pragma once

#include <array>

#include "engine/instance.h"

class o_boss_parent;

constexpr double forcus_point_max_orig = 120;
constexpr double player_shield_hp = 40;
constexpr double chain_combo_max = 100;
constexpr double chain_combo_dec_speed = 0.1;
constexpr double cutin_count_max = 50;

// A floating damage number. Damage fills one; the HUD draws and ages it.
struct DamagePopup {
    double life = 0;  // free at 0 or below
    double value = 0;
    double x = 0;
    double y = 0;
    double rise = 0;
    double blink = 0;
};

// The boss's health bar, as far as damage and a boss's set-up write it.
struct BossGauge {
    double boss_gauge_progress = 100;
    double boss_gauge_damaged_progress = 100;
    double boss_gauge_damaged_count = 0;  // true frames before the trailing bar follows
    double surf_boss_hp_time = 80;        // the pop: time so far,
    double surf_boss_hp_time_max = 80;    // length,
    double surf_boss_hp_sclmax = 1.3;     // and width factor at its start
};

// Times are in scaled frames unless noted.
struct BattleState {
    bool game_start = false;  // the fight is running
    bool controlable = true;
    bool control_held = false;  // the final boss keeps the player still; unlike `controlable`, it outlasts a pause
    bool pausable = false;
    double timer = 0;  // the battle flow's clock: seconds during the fight, milliseconds after it

    // The player's health, in half hearts.
    double hp_max = 12;
    double hp = 12;
    double damaged_blinking_count = 0;   // invulnerable while above 0
    double damaged_blinking_count2 = 0;  // the blink's phase
    double damaged_background_flash = 0;
    double aiming_dir = 0;

    // The power gauge.
    double forcus_point_max = forcus_point_max_orig;
    double forcus_point = forcus_point_max_orig;
    double shot_cost = forcus_point_max_orig / 3;
    int get_projectile_count = 0;  // bullets turned into gems

    Ref<o_boss_parent> boss_obj;
    double boss_hp_max = 100;
    double boss_hp = 100;
    BossGauge boss_gauge;
    std::array<DamagePopup, 10> scr_damage;

    // Captures.
    int combo = 0;  // since the newest shot was made
    int maxchainthislevel = 0;
    int totalchainthislevel = 0;
    double scr_combo_count = 0;  // how long the HUD's counter stays up
    bool scr_combo_hit = false;
    Ref<Instance> chaining_projectile;
    int chain_sound_num = 0;       // blips owed
    int chain_sound_progress = 0;  // and played

    // The chain gauge and Break.
    bool break_enabled = true;
    double chain_combo = 0;
    double chain_combo_dec_count = 0;  // until the gauge drains
    double chain_high = 0;             // above 0 during a Break
    double cutin_count = 0;            // true frames
    double chain_combo_inc_rate = 2;
    double chain_combo_damage_rate = 1.5;
    double chain_high_dec_speed = 0.1;

    bool in_break() const { return above(chain_high, 0); }
    bool can_afford_shot() const { return at_least(forcus_point, shot_cost); }
    double power_fill() const { return forcus_point / forcus_point_max; }
    bool boss_alive() const { return above(boss_hp, 0); }
    bool boss_hp_at_most(double fraction) const { return at_most(boss_hp, fraction * boss_hp_max); }
    bool player_alive() const { return above(hp, 0); }
    bool player_hurt() const { return below(hp, hp_max); }
    bool player_vulnerable() const { return boss_alive() && player_alive() && at_most(damaged_blinking_count, 0); }
};

inline BattleState battle;
