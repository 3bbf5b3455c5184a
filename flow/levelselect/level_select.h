#pragma once

#include <vector>

#include "combat/state.h"
#include "core/fade.h"
#include "flow/levelselect/character_choice.h"
#include "flow/levelselect/level_panel.h"
#include "flow/unlock_popup.h"

enum : int {
    levelselect_state_intro = 0,
    levelselect_state_reveal = 1,
    levelselect_state_browse = 10,
    levelselect_state_level_picked = 20,
    levelselect_state_chara_select = 30,
    levelselect_state_chara_picked = 40,
    levelselect_state_leave = 50,
};

// Leads from the choice of a level, through that of a character, to the battle. Every visit begins by unlocking what
// the records have earned, and saving.
class game_levelselect_mgr : public Instance, public StateRecord {
public:
    void create() override;
    void step() override;
    void draw() override;

private:
    void prepare_popup();
    void reveal();
    void begin_browsing();
    void browse();
    void pick_level();
    void step_level_picked();
    void choose_character();
    void leave();

    std::vector<int> new_levels;
    bool cleared = false;  // this visit is the first with every level beaten

    LevelPanel panel;
    CharacterChoice characters;
    UnlockPopup popup;
    Ref<hud_pixel_fade> obj_fade;
};
