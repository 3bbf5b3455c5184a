/*
 * Passes a victory's counts on to the platform's service. post_victory() checks that a service
 * takes them, raises the clear count, calls the function for the current platform and then lets
 * the boss post its own achievements. It relies on record_victory() having run, because
 * progress.totalchain must already include this fight. For Steam and Play Games the counts go to
 * the service, while for Game Center they are raised in progress and compared with the goals here.
 */
#include "combat/boss.h"
#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/platform.h"
#include "core/service_ids.h"
#include "engine/numbers.h"
#include "flow/battle/victory.h"
#include "flow/goals.h"
#include "services/services.h"

namespace {

constexpr int total_chain_goal = 10000;
constexpr int max_chain_goal = 50;

// Steam keeps the counts as stats.
void post_to_steam(SteamClient& steam, const Victory& victory, int floor) {
    const auto count_one = [&](std::string_view stat) { steam.set_stat(stat, add_capped(steam.stat(stat), 1)); };

    if (victory.first_clear) count_one(steam_stat_clears);
    if (victory.first_full_stars) {
        count_one(steam_stat_full_stars);
        count_one(steam_stat_floor_stars(floor));
    }
    // This stat only rises: with 40 stored, a chain of 35 leaves it alone.
    if (battle.maxchainthislevel > steam.stat("MAXCHAIN")) steam.set_stat("MAXCHAIN", battle.maxchainthislevel);
    if (progress.totalchain >= total_chain_goal) steam.unlock_achievement("ACV_TOTALCHAIN_2");
    // The sum is held at the goal: 9950 plus 120 gives 10070, which is stored as 10000.
    steam.set_stat("TOTALCHAIN",
                   std::min(add_capped(steam.stat("TOTALCHAIN"), battle.totalchainthislevel), total_chain_goal));
}

// Play Games keeps them as incremental achievements.
void post_to_play_games(PlayGames& games, const Victory& victory, int floor) {
    if (victory.first_clear) games.increment_achievement(google_play_acv_defeatnum, 1);
    if (victory.first_full_stars) {
        games.increment_achievement(google_play_acv_total_maxstar, 1);
        games.increment_achievement(google_play_acv_maxstar[floor - 1], 1);
    }
    if (victory.best_chain_yet) games.increment_achievement(google_play_acv_maxchain, 1);
    // Takes this fight's chains and not the running total, because the achievement adds up what it
    // is given.
    games.increment_achievement(google_play_acv_totalchain, battle.totalchainthislevel);
}

// Game Center keeps no counts, so they are in the save.
void post_to_game_center(GameCenter& center, const Victory& victory, int floor) {
    // post_victory() has just raised defeat_num, so it already counts this clear.
    if (victory.first_clear && progress.defeat_num == level_count) center.report_achievement(game_center_all_cleared);
    if (victory.first_full_stars) {
        // The increment is part of the test, so the count rises whether or not the goal is
        // reached.
        if (++progress.maxstar_total >= level_count) center.report_achievement(game_center_all_stars);
        if (++progress.maxstar[floor - 1] >= levels_per_floor) {
            center.report_achievement(game_center_floor_stars(floor));
        }
    }
    if (victory.best_chain_yet && battle.maxchainthislevel >= max_chain_goal)
        center.report_achievement("ACV_MAXCHAN_1");
    // The flag limits this report to one; without it, each later victory would send it again.
    if (progress.totalchain >= total_chain_goal && !progress.totalchain_achievement) {
        progress.totalchain_achievement = true;
        center.report_achievement("ACV_TOTALCHAIN_2");
    }
}

}  // namespace

void post_victory(const Victory& victory) {
    if (!service_takes_counts()) return;

    if (victory.first_clear) ++progress.defeat_num;
    // At least 1, because floor - 1 is used as an array index, and a floor of 0 would give -1.
    const int floor = std::max(floor_of(progress.level_id), 1);
    switch (platform.platform_id) {
        case platform_id_steam: post_to_steam(*services.steam, victory, floor); break;
        case platform_id_android: post_to_play_games(*services.play_games, victory, floor); break;
        case platform_id_ios: post_to_game_center(*services.game_center, victory, floor); break;
        case platform_id_desktop: break;
    }
    if (battle.boss_obj) battle.boss_obj->post_results_achievements();
}
