/*
 * Counts the results anew from the saved records and hands them to the platform's service, as
 * stats on Steam or as finished goals on mobile. On the way it writes some totals back into
 * `progress`, so the caller has to save afterwards to keep them.
 */
#include "flow/levelselect/catch_up.h"

#include "core/achievements.h"
#include "core/boss_data.h"
#include "core/platform.h"
#include "core/service_ids.h"
#include "flow/goals.h"
#include "flow/levelselect/level_unlocks.h"
#include "flow/records.h"
#include "services/services.h"

namespace {

void catch_up_with_steam(int cleared) {
    SteamClient& steam = *services.steam;
    // This stat is only ever raised: if Steam already holds 12 clears and the records show 10, the
    // 12 stays. The star stats below are simply overwritten.
    if (steam.stat(steam_stat_clears) < cleared) steam.set_stat(steam_stat_clears, cleared);

    int total = 0;
    for (int floor = 1; floor <= floor_count; ++floor) {
        const int perfect = count_floor_levels(floor, max_stars);
        steam.set_stat(steam_stat_floor_stars(floor), perfect);
        total += perfect;
    }
    steam.set_stat(steam_stat_full_stars, total);
}

// Play Games counts the steps itself, so it is given all of them; Game Center only hears that the goal is reached.
void complete_goal(std::string_view play_games_id, int steps, std::string_view game_center_name) {
    if (platform.platform_id == platform_id_android) {
        services.play_games->increment_achievement(play_games_id, steps);
    } else {
        services.game_center->report_achievement(game_center_name);
    }
}

void catch_up_on_mobile(int cleared) {
    if (cleared == level_count) complete_goal(google_play_acv_defeatnum, level_count, game_center_all_cleared);

    int perfect_floors = 0;
    for (int floor = 1; floor <= floor_count; ++floor) {
        // Only a floor with full stars on every level is reported; a partly finished one is
        // skipped and leaves its `maxstar` entry as it was.
        if (count_floor_levels(floor, max_stars) < levels_per_floor) continue;
        complete_goal(google_play_acv_maxstar[floor - 1], levels_per_floor, game_center_floor_stars(floor));
        progress.maxstar[floor - 1] = levels_per_floor;
        ++perfect_floors;
    }
    if (perfect_floors == floor_count) complete_goal(google_play_acv_total_maxstar, level_count, game_center_all_stars);
}

}  // namespace

void catch_up_with_platform() {
    if (!service_takes_counts()) return;

    const int cleared = count_cleared_levels();
    // `defeat_num` is touched only when every level is cleared, on either kind of platform.
    if (cleared == level_count) progress.defeat_num = level_count;
    if (platform.is_mobile()) {
        catch_up_on_mobile(cleared);
    } else {
        catch_up_with_steam(cleared);
    }
}
