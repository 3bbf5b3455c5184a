/*
 * Declares the states of a battle and the manager that owns what they show: cut-in, banner,
 * results and game-over panel. These are plain members, built together with the manager, and the
 * cut-in reads the chosen level and character at that moment.
 */
#pragma once

#include "combat/state.h"
#include "core/fade.h"
#include "flow/battle/banner.h"
#include "flow/battle/cut_in.h"
#include "flow/battle/game_over.h"
#include "flow/battle/results.h"
#include "flow/room_exit.h"

// The numbers do not give the order: a win goes from 10 through 20, 21 and 22 to 19.
enum : int {
    round_state_intro = 0,
    round_state_reveal = 1,
    round_state_cutin = 2,
    round_state_ready = 9,
    round_state_fight = 10,
    round_state_gameover_banner = 16,
    round_state_gameover_menu = 17,
    round_state_leave = 19,
    round_state_boss_down = 20,
    round_state_victory_banner = 21,
    round_state_results = 22,
    round_state_rewarded_ad = 30,
    round_state_continue = 31,
};

// Runs one battle, from the covered screen to the wipe that leaves it.
class game_levelclear_mgr : public Instance, public StateRecord {
public:
    void create() override;
    void step() override;
    void draw() override;

private:
    void reveal();
    void fight();
    void end_fight();
    void show_results();
    void offer_game_over_menu();
    void wait_for_video();
    void resume_fight();
    void leave_for(RoomId room);

    // Set by `end_fight`; while leaving, it tells `draw` which panel to keep showing.
    bool won = false;
    RoomId next_room = rm_levelselect;
    Ref<hud_pixel_fade> obj_fade;
    RoomExit room_exit;

    CutIn cut_in;
    Banner banner;
    Results results;
    GameOverPanel game_over;
};
