#pragma once

#include <string>

constexpr int max_stars = 3;

// Rates a result on a level: 0 stars for a chain of -1, which is no result, otherwise 1 to 3.
int calculate_star(int maxchain, double time_ms, int level);

// The stars of a level's best chain and best time, which may come from different battles.
int recorded_stars(int level);

// Minutes, seconds and hundredths: "01:23:45".
std::string ms_to_time(double ms);
