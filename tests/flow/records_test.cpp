/*
 * Checks the star rating and the time format at the values where their results change.
 */
#include "flow/records.h"

#include <gtest/gtest.h>

#include "core/boss_data.h"

TEST(Records, ThreeStarsNeedBothTopTiersAndOneStarBothBottomTiers) {
    constexpr int level = 2;
    const auto [fair_chain, good_chain, unused_chain] = boss_data[level].star_rate_chain;
    const auto [fair_time, good_time, unused_time] = boss_data[level].star_rate_time;
    const struct {
        int chain;
        double seconds;
        int stars;
    } cases[] = {
        {-1, 1, 0},
        {fair_chain - 1, fair_time + 1.0, 1},
        {fair_chain - 1, fair_time + 0.9, 2},
        {fair_chain, fair_time + 1.0, 2},
        {good_chain, good_time + 1.0, 2},
        {good_chain - 1, 1, 2},
        {good_chain, good_time + 0.9, 3},
    };
    // A time limit holds to the end of its last second: with a limit of 60, 60.9 still counts and
    // 61.0 does not. A chain equal to its threshold counts.
    for (const auto& [chain, seconds, stars] : cases) {
        EXPECT_EQ(calculate_star(chain, seconds * 1000, level), stars) << chain << " in " << seconds << " s";
    }
}

TEST(Records, TimesAreCutToHundredthsAndWrapAtAnHour) {
    EXPECT_EQ(ms_to_time(0), "00:00:00");
    EXPECT_EQ(ms_to_time(59'999), "00:59:99");
    // 83'456.7 ms are 1 minute, 23 seconds and 456.7 ms, which is cut to 45 hundredths, not
    // rounded to 46.
    EXPECT_EQ(ms_to_time(83'456.7), "01:23:45");
    EXPECT_EQ(ms_to_time(3'601'000), "00:01:00");
}
