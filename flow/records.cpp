/*
 * Turns a battle's chain and time into stars, and formats times for display.
 */
#include "flow/records.h"

#include <fmt/core.h>

#include "core/boss_data.h"
#include "engine/numbers.h"

int calculate_star(int maxchain, double time_ms, int level) {
    if (maxchain < 0) return 0;

    // Each list's third threshold takes no part.
    const BossData& boss = boss_data[level];
    const double seconds = std::floor(time_ms / 1000);
    // Chain and time each earn 1 to 3, and their mean is rounded with halves going to the even
    // number: 2 and 1 give 2, but 3 and 2 also give 2.
    const int chain_tier = 1 + (maxchain >= boss.star_rate_chain[0]) + (maxchain >= boss.star_rate_chain[1]);
    const int time_tier = 1 + (seconds <= boss.star_rate_time[0]) + (seconds <= boss.star_rate_time[1]);
    return static_cast<int>(round_even((chain_tier + time_tier) / 2.0));
}

int recorded_stars(int level) {
    const int index = boss_data[level].uniq_id;
    return calculate_star(progress.resultdata_maxchain[index], progress.resultdata_time[index], level);
}

std::string ms_to_time(double ms) {
    // 83450 ms makes 8345 hundredths, so "01:23:45". A full hour wraps to "00:00:00".
    const auto hundredths = static_cast<int>(wrap(ms, 60 * 60 * 1000) / 10);
    return fmt::format("{:02}:{:02}:{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}
