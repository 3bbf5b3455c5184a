#include "flow/levelselect/catch_up.h"

#include <fmt/core.h>

#include "core/achievements.h"
#include "core/boss_data.h"
#include "core/platform.h"
#include "core/service_ids.h"
#include "flow/levelselect/level_unlocks.h"
#include "flow/records.h"
#include "services/services.h"

namespace {

void catch_up_with_steam(int cleared) {
    SteamClient& steam = *services.steam;
    if (steam.stat("DEFEATNUM") < cleared) steam.set_stat("DEFEATNUM", cleared);

    int total = 0;
    for (int floor = 1; floor <= floor_count; ++floor) {
        const int perfect = count_floor_levels(floor, max_stars);
        steam.set_stat(fmt::format("MAXSTAR_{}", floor), perfect);
        total += perfect;
    }
    steam.set_stat("TOTAL_MAXSTAR", total);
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
    if (cleared == level_count) complete_goal(google_play_acv_defeatnum, level_count, "ACV_DEFEATNUM");

    int perfect_floors = 0;
    for (int floor = 1; floor <= floor_count; ++floor) {
        if (count_floor_levels(floor, max_stars) < levels_per_floor) continue;
        complete_goal(google_play_acv_maxstar[floor - 1], levels_per_floor, fmt::format("ACV_MAXSTAR_{}", floor));
        progress.maxstar[floor - 1] = levels_per_floor;
        ++perfect_floors;
    }
    if (perfect_floors == floor_count) complete_goal(google_play_acv_total_maxstar, level_count, "TOTAL_MAXSTAR");
}

}  // namespace

void catch_up_with_platform() {
    if (!platform.is_mobile() && !steam_stats_ready()) return;

    const int cleared = count_cleared_levels();
    if (cleared == level_count) progress.defeat_num = level_count;
    if (platform.is_mobile()) {
        catch_up_on_mobile(cleared);
    } else {
        catch_up_with_steam(cleared);
    }
}
