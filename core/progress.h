#pragma once

#include <array>

constexpr int level_count = 30;
constexpr int floor_count = 6;
// The save's keys and the services' floor achievements are made for 30 levels on six floors, and a floor is found
// from a level by division.
static_assert(level_count == 30 && floor_count == 6, "the saves are made for 30 levels on six floors");
static_assert(level_count % floor_count == 0, "every floor holds as many levels as the others");

constexpr int character_count = 8;
constexpr int palette_count = 44;

enum Character : int {
    chara_alex,
    chara_blob_raider,
    chara_obsidian,
    chara_jasper,
    chara_missileguy,
    chara_tourmaline,
    chara_earth,
    chara_king,
};

// What the player has chosen and achieved; all of it is saved.
struct Progress {
    // Indexed by a level's progress index, which is not its number.
    template <class T>
    using PerLevel = std::array<T, level_count + 1>;

    static constexpr PerLevel<int> never_cleared() {
        PerLevel<int> chains{};
        chains.fill(-1);
        return chains;
    }

    int level_id = 1;
    int chara_id = chara_alex;

    PerLevel<bool> boss_progress{true, true};
    PerLevel<int> resultdata_maxchain = never_cleared();
    PerLevel<double> resultdata_time{};  // milliseconds; 0: none
    std::array<bool, palette_count> palette_progress{true};
    std::array<bool, character_count> character_progress{true};
    bool crtmode_unlocked = false;
    bool cleared_saved = false;

    int overall_maxchain = 0;
    int totalchain = 0;
    bool totalchain_achievement = false;
    std::array<int, floor_count> maxstar{};
    int maxstar_total = 0;
    int defeat_num = 0;

    bool operator==(const Progress&) const = default;
};

inline Progress progress;
