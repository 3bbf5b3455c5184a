#pragma once

#include <functional>
#include <vector>

#include "art/prototype.h"
#include "combat/boss.h"
#include "combat/player.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/progress.h"
#include "tools/harness/harness.h"
#include "tools/harness/playthrough.h"

// The level whose row in the registry names the boss, or the placeholder level where none does.
int level_of(Kind<o_boss_parent> boss);
// The first level whose row has that rule, so that a test of the rule needn't name the level.
int level_with(const std::function<bool(const BossData&)>& rule);
int level_with(bool BossData::*rule);
// All of them, from the first.
std::vector<int> levels_with(bool BossData::*rule);

// The real game at the first frame of a level's fight.
class Battle : public Harness {
public:
    explicit Battle(int level, int character = chara_alex, const HarnessOptions& options = {});
    // Against this boss: on its own level, or on the placeholder level in place of its boss where no level has it. So
    // a boss's tests don't depend on the level it is given.
    explicit Battle(Kind<o_boss_parent> fought, int character = chara_alex, const HarnessOptions& options = {});

    template <class T = o_boss_parent>
    T& boss() {
        return dynamic_cast<T&>(*battle.boss_obj);
    }

    // Like `run` and `run_until`, with the player's health refilled before each frame.
    void survive(int frames);
    template <class Condition>
    bool survive_until(Condition done, int max_frames = 3600) {
        for (int i = 0; i < max_frames && !done(); ++i) survive(1);
        return done();
    }
    bool reach_state(int state, int max_frames = 7200);
    // Starts the fight again, so that the boss is seen from its hidden state on: on its own level the cut-in outlasts
    // its intro, while on the placeholder level it has only just been made.
    void from_the_hidden_state();

    // Presses the key with a full gauge, and returns the shot.
    o_player_arrow& fire();
    // Puts a real shot of that damage on the target and runs the frame in which it strikes.
    void strike(const Instance& target, double damage);
    // Runs until no hit-stop or slow motion is left.
    void settle();

private:
    bool in_place = false;  // the boss was made in place of its level's, once the fight had begun
};

// How the bot's fight against the boss ends, with topped-up health and ten minutes at most.
Outcome bot_fight(Kind<o_boss_parent> fought, int character);

// Whether the boss still shows the look it had a frame before it was beaten, a few frames after.
bool keeps_its_look_when_beaten(Kind<o_boss_parent> fought);

// The enemy's bullets in play, oldest first.
std::vector<o_projectile*> enemy_bullets();
void clear_enemy_bullets();

// The sandbox's own pictures, from the prototype boss that the game never makes.
inline constexpr Sprite sandbox_bullet = s_shooter_bullet;
inline constexpr Sprite sandbox_friend = s_projectile_apple;

// A fight against a boss of its own that only stands there, with plain bullets in pool 0.
class Sandbox : public Battle {
public:
    explicit Sandbox(int character = chara_alex, const HarnessOptions& options = {});

    // A hostile bullet that stands still.
    static o_projectile& put_bullet(Vec at);
};
