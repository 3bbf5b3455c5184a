#include "core/save_merge.h"

#include <algorithm>

#include "engine/numbers.h"

namespace {

template <std::size_t length>
std::array<bool, length> either(const std::array<bool, length>& a, const std::array<bool, length>& b) {
    std::array<bool, length> opened{};
    for (std::size_t i = 0; i < length; ++i) opened[i] = a[i] || b[i];
    return opened;
}

// 0 is no time at all.
double better_time(double a, double b) {
    return a <= 0 ? b : b <= 0 ? a : std::min(a, b);
}

// What each copy added to the count it started from. A count that fell, as a reset does, adds nothing.
int both_counts(int base, int mine, int theirs) {
    return add_capped(theirs, std::max(mine - base, 0));
}

}  // namespace

Progress merged_progress(const Progress& base, const Progress& mine, const Progress& theirs) {
    Progress merged = mine;
    merged.boss_progress = either(mine.boss_progress, theirs.boss_progress);
    merged.palette_progress = either(mine.palette_progress, theirs.palette_progress);
    merged.character_progress = either(mine.character_progress, theirs.character_progress);
    for (std::size_t level = 0; level < merged.resultdata_maxchain.size(); ++level) {
        merged.resultdata_maxchain[level] =
            std::max(mine.resultdata_maxchain[level], theirs.resultdata_maxchain[level]);
        merged.resultdata_time[level] = better_time(mine.resultdata_time[level], theirs.resultdata_time[level]);
    }
    merged.crtmode_unlocked = mine.crtmode_unlocked || theirs.crtmode_unlocked;
    merged.cleared_saved = mine.cleared_saved || theirs.cleared_saved;
    merged.totalchain_achievement = mine.totalchain_achievement || theirs.totalchain_achievement;
    merged.overall_maxchain = std::max(mine.overall_maxchain, theirs.overall_maxchain);

    merged.totalchain = both_counts(base.totalchain, mine.totalchain, theirs.totalchain);
    // These count levels, each once: both copies may have first cleared, or raised to three stars, the same one, and a
    // count too high would post an achievement that is not yet earned. One too low is made up when the level select
    // counts the levels again.
    for (std::size_t floor = 0; floor < merged.maxstar.size(); ++floor) {
        merged.maxstar[floor] = std::max(mine.maxstar[floor], theirs.maxstar[floor]);
    }
    merged.maxstar_total = std::max(mine.maxstar_total, theirs.maxstar_total);
    merged.defeat_num = std::max(mine.defeat_num, theirs.defeat_num);
    return merged;
}
