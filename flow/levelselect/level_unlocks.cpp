/*
 * Derives from the saved results which levels open, and provides the counts by floor and by star
 * on which this and the platform's goals rest.
 */
#include "flow/levelselect/level_unlocks.h"

#include <algorithm>

#include "core/boss_data.h"
#include "flow/records.h"

namespace {

bool condition_is_met(int level) {
    const int condition = boss_data[level].unlock_condition;
    // Any other condition is itself an index into the results: the level opens once that entry
    // holds a chain of 0 or more.
    if (condition != unlock_condition_prev_floor) return progress.resultdata_maxchain[condition] >= 0;
    // A level on floor 3 needs at least one star on every level of floor 2. Floor 1 has none
    // before it, so it is checked against itself.
    return count_floor_levels(std::max(floor_of(level) - 1, 1), 1) == levels_per_floor;
}

}  // namespace

std::vector<int> unlock_levels() {
    std::vector<int> opened;
    for (int level = 1; level <= level_count; ++level) {
        // Levels already open are passed over, so the list holds only what is new.
        if (level_is_open(level) || !condition_is_met(level)) continue;
        progress.boss_progress[boss_data[level].uniq_id] = true;
        opened.push_back(level);
    }
    return opened;
}

int count_floor_levels(int floor, int stars) {
    int count = 0;
    for (int i = 0; i < levels_per_floor; ++i) count += recorded_stars(first_level_of_floor(floor) + i) >= stars;
    return count;
}

int count_cleared_levels() {
    int count = 0;
    for (int level = 1; level <= level_count; ++level) count += level_has_result(level);
    return count;
}

int first_level_of_floor(int floor) {
    return (floor - 1) * levels_per_floor + 1;
}
