#pragma once

#include <gtest/gtest.h>

#include "core/battle_state.h"
#include "flow/battle/battle_flow.h"
#include "tools/harness/harness.h"

// -1 outside a battle.
inline int round_state() {
    const game_levelclear_mgr* flow = first<game_levelclear_mgr>();
    return flow ? flow->state : -1;
}

inline void reach_round(Harness& game, int state) {
    ASSERT_TRUE(game.run_until([&] { return round_state() == state; }, 1200)) << "never reached state " << state;
}

inline void await_control(Harness& game) {
    ASSERT_TRUE(game.run_until([] { return battle.controlable; }, 600));
}

// How a fight went. Its captures are those of its one chain.
struct Score {
    int chain = 0;
    double seconds = 10;
};

// Ends the running fight with that score, and plays on until the results have recorded it.
inline void win(Harness& game, Score score = {}) {
    battle.maxchainthislevel = battle.totalchainthislevel = score.chain;
    battle.timer = score.seconds - 1 / frames_per_second;  // the last step still counts
    battle.boss_hp = 0;
    reach_round(game, round_state_results);
    game.run();
}

// Ends the running fight, and plays on until the game-over menu takes input.
inline void lose(Harness& game) {
    battle.hp = 0;
    reach_round(game, round_state_gameover_menu);
    await_control(game);
}

// Starts a level afresh, whatever is on screen.
inline void start_fight(Harness& game, int level) {
    game.enter_battle(level);
    reach_round(game, round_state_fight);
    game.run();
}
