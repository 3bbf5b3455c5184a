#pragma once

#include <array>
#include <string_view>

#include "core/progress.h"
#include "engine/sprite.h"

// A name as the encounter cut-in types it out.
struct CutinName {
    std::string_view text;
    int layout = 0;  // how far the name moves to make room for itself
};

// A character's shot is chosen by the player object, since this folder knows no shots.
struct CharacterData {
    std::string_view name_key;
    Sprite sprite = nullptr;
    double move_speed = 0;
    double getter_xscale = 3.5;
    double getter_yscale = 4;
    double hp_max = 0;  // half hearts
    double shots_per_gauge = 0;
    double chain_inc_rate = 2;
    double chain_damage_rate = 1.5;
    double chain_high_dec_speed = 0.1;
    CutinName cutin_name;
    double forcus_rate = 1;
};

extern const std::array<CharacterData, character_count> character_data;
