#pragma once

#include <array>
#include <string_view>

#include "core/character_data.h"
#include "core/palette_list.h"
#include "core/progress.h"

constexpr int levels_per_floor = level_count / floor_count;
constexpr int unlock_condition_prev_floor = -1;

// Up to three places in `palette_list`, to loop over.
struct PaletteUnlocks {
    std::array<int, 3> indices{};  // 0 ends the list

    constexpr int size() const { return (indices[0] != 0) + (indices[1] != 0) + (indices[2] != 0); }
    constexpr bool empty() const { return size() == 0; }
    constexpr const int* begin() const { return indices.data(); }
    constexpr const int* end() const { return begin() + size(); }
};

struct BossArt {
    Sprite portrait = nullptr;
    Sprite pattern = nullptr;
    Sprite tile = nullptr;
};

struct BossData {
    std::string_view name;
    const Palette* palette = nullptr;
    int uniq_id = 0;                                     // the progress index
    int unlock_condition = unlock_condition_prev_floor;  // or the progress index that must have a result
    PaletteUnlocks unlock_palettes;
    int unlock_chara = 0;  // 0: none
    int bgm = 0;
    std::array<int, 3> star_rate_chain{};
    std::array<int, 3> star_rate_time{};  // seconds
    CutinName cutin_name;
    BossArt art;

    // The rules of this level alone, each read where it acts.
    bool break_enabled = true;           // the tutorial teaches the Break before it allows one
    bool first_clear_by_record = false;  // it unlocks nothing, so a blank record tells a first clear
    bool unlocks_crt_mode = false;       // with its palettes, in place of its character
    bool struck_units_keep_hp = false;   // only the boss's health falls: what is struck has none of its own
    bool jasper_whole_damage = false;    // half a point would round to nothing on what takes whole points
    bool fixed_character = false;        // always fought with the first character
    bool left_by_debug_clear = false;    // the one level that `debug_mode_cleared` leaves without a result
};

// By level. Row 0 is a placeholder that no menu selects. The application supplies it, since each row also names its
// boss, and the bosses live above this folder.
extern const std::array<BossData, level_count + 1> boss_data;

inline const BossArt& boss_art(int level) {
    return boss_data[level].art;
}

// From 1.
constexpr int floor_of(int level) {
    return (level - 1) / levels_per_floor + 1;
}

inline bool level_is_open(int level) {
    return progress.boss_progress[boss_data[level].uniq_id];
}

inline bool level_has_result(int level) {
    return progress.resultdata_maxchain[boss_data[level].uniq_id] >= 0;
}
