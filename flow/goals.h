#pragma once

#include <string>
#include <string_view>

#include "core/achievements.h"
#include "core/platform.h"

// The counts of clears and stars, which the results raise one by one and the level select catches up with.

// The mobile services are told whether the player is signed in or not.
inline bool service_takes_counts() {
    return platform.is_mobile() || steam_stats_ready();
}

constexpr std::string_view steam_stat_clears = "DEFEATNUM";
constexpr std::string_view steam_stat_full_stars = "TOTAL_MAXSTAR";
inline std::string steam_stat_floor_stars(int floor) {
    return "MAXSTAR_" + std::to_string(floor);
}

constexpr std::string_view game_center_all_cleared = "ACV_DEFEATNUM";
constexpr std::string_view game_center_all_stars = "TOTAL_MAXSTAR";
inline std::string game_center_floor_stars(int floor) {
    return "ACV_MAXSTAR_" + std::to_string(floor);
}
