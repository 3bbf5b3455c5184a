#pragma once

#include <string>
#include <string_view>
#include <vector>

enum OptionItem {
    option_item_back,
    option_item_music,
    option_item_sound,
    option_item_scale,
    option_item_fullscreen,
    option_item_language,
    option_item_window_shape,
    option_item_encounter,
    option_item_crt_mode,
    option_item_controls,
};

// What the platform and the player's progress offer.
std::vector<OptionItem> usual_option_items();
// For the rest of the battle that unlocks CRT mode.
std::vector<OptionItem> option_items_after_crt_unlock();

// The label's key in `text_pause`.
std::string_view option_key(OptionItem item);
// As shown beside the label; empty for the items that lead to another page.
std::string option_value(OptionItem item);
// The window's scale and shape mean nothing in full screen.
bool option_is_idle(OptionItem item);

// Steps a setting to its next value and puts it into effect, or refuses.
void change_option(OptionItem item);
