#pragma once

#include <vector>

// Opens every level whose condition the records now meet, and returns those in rising order.
std::vector<int> unlock_levels();

// How many of a floor's levels have at least that many stars.
int count_floor_levels(int floor, int stars);
int count_cleared_levels();

// Floors count from 1.
int first_level_of_floor(int floor);
