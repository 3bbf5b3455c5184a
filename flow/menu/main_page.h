#pragma once

#include <optional>
#include <vector>

#include "engine/numbers.h"

enum PauseItem {
    pause_item_resume,
    pause_item_retry,
    pause_item_level_select,
    pause_item_palette,
    pause_item_option,
    pause_item_to_title,
    pause_item_exit_game,
    pause_item_credit,
    pause_item_high_score_mode,  // no room lists it
    pause_item_achievements,
};

// The items for the current room and platform.
std::vector<PauseItem> pause_items_for_room();

struct MainPage {
    // The item confirmed in this step, if any.
    std::optional<PauseItem> step();
    void draw(Vec anchor) const;

    std::vector<PauseItem> pause_items = pause_items_for_room();
    int select_pos = 0;
};
