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

struct BossData {
    std::string_view name;
    std::string_view object;  // the name of the boss's class
    const Palette* palette = nullptr;
    int uniq_id = 0;           // the progress index
    int unlock_condition = 0;  // the progress index that must have a result, or `unlock_condition_prev_floor`
    PaletteUnlocks unlock_palettes;
    int unlock_chara = 0;  // 0: none
    int bgm = 0;
    std::array<int, 3> star_rate_chain{};
    std::array<int, 3> star_rate_time{};  // seconds
    CutinName cutin_name;
};

// By level. Row 0 is a placeholder that no menu selects.
extern const std::array<BossData, level_count + 1> boss_data;

struct BossArt {
    Sprite portrait = nullptr;
    Sprite pattern = nullptr;
    Sprite tile = nullptr;
};

// By level. The application fills this in, since the pictures come with the bosses.
inline std::array<BossArt, level_count + 1> boss_art_table;

inline const BossArt& boss_art(int level) {
    return boss_art_table[level];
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
