#pragma once

class Instance;
class o_boss_parent;

// Lowers the boss's health, and the struck unit's own, with all the feel of a hit. The attacker places the number.
void damage_to_boss(double amount, const Instance& attacker, o_boss_parent* struck = nullptr);

// Doesn't ask whether the player may be hurt; see `BattleState::player_vulnerable`.
void damage_to_player(double amount);

// The shake, hit-stop and thud of a hit that something other than the boss has taken.
void feel_blocked_hit(bool with_sound = true);

// The long hit-stop of the blow that beats the boss.
void start_kill_hit_stop();
