/*
 * Turns the finished fight into a Victory and writes it to the records. record_victory() first
 * compares the fight with the old records, then updates them, grants the unlocks and saves once.
 * The order matters: after update_records() the overall best chain is at least this fight's, so
 * judge() could no longer see a new best.
 */
#include "flow/battle/victory.h"

#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/debug.h"
#include "core/save.h"
#include "flow/records.h"

namespace {

// Before the records change.
Victory judge(int level) {
    const BossData& boss = boss_data[level];
    Victory victory;
    victory.star_score =
        debug.debug_mode_star ? max_stars : calculate_star(battle.maxchainthislevel, battle.timer, level);
    victory.first_full_stars = victory.star_score == max_stars && recorded_stars(level) < max_stars;
    victory.best_chain_yet = battle.maxchainthislevel > progress.overall_maxchain;

    victory.unlocks_palettes = !level_has_result(level) && !boss.unlock_palettes.empty();
    if (victory.unlocks_palettes) {
        victory.unlocks_crt_mode = boss.unlocks_crt_mode && !progress.crtmode_unlocked;
        // CRT mode takes the character's place, so one victory announces one or the other, not
        // both.
        victory.unlocked_character = victory.unlocks_crt_mode ? 0 : boss.unlock_chara;
    }

    const bool blank_record =
        progress.resultdata_time[boss.uniq_id] <= 0 || progress.resultdata_maxchain[boss.uniq_id] <= 0;
    // The boss's data choose the test: either a time or chain still missing from the record, or
    // the palettes being unlocked now.
    victory.first_clear = boss.first_clear_by_record ? blank_record : victory.unlocks_palettes;
    return victory;
}

void update_records(const BossData& boss) {
    double& best_time = progress.resultdata_time[boss.uniq_id];
    // A stored 0 means no time yet. With a best of 40, a fight of 35 replaces it and one of 45
    // doesn't.
    if (best_time == 0 || above(best_time, battle.timer)) best_time = debug.debug_mode_star ? 0 : battle.timer;

    int& best_chain = progress.resultdata_maxchain[boss.uniq_id];
    best_chain = std::max(best_chain, battle.maxchainthislevel);
    progress.overall_maxchain = std::max(progress.overall_maxchain, battle.maxchainthislevel);
    progress.totalchain = add_capped(progress.totalchain, battle.totalchainthislevel);
}

void grant_unlocks(const BossData& boss, const Victory& victory) {
    if (!victory.unlocks_palettes) return;
    for (const int palette : boss.unlock_palettes) progress.palette_progress[palette] = true;
    if (victory.unlocked_character != 0) progress.character_progress[victory.unlocked_character] = true;
    if (victory.unlocks_crt_mode) progress.crtmode_unlocked = true;
}

}  // namespace

Victory record_victory() {
    // Set before judge() runs, because the steps below and later post_victory() read these same
    // battle fields.
    if (debug.debug_mode_star) {
        battle.maxchainthislevel = 50;
        battle.totalchainthislevel = 500;
    }

    const BossData& boss = boss_data[progress.level_id];
    const Victory victory = judge(progress.level_id);
    update_records(boss);
    // In the same save as the record: a player who quits before the pop-ups gets no second first clear.
    grant_unlocks(boss, victory);
    save_game();
    return victory;
}
