#pragma once

#include <optional>

#include "tools/harness/bot/field.h"
#include "tools/harness/bot/tactics.h"
#include "tools/harness/pilot.h"

// What the tactics of the fight under way say, or the usual rules where they say nothing.

// Nothing, where the fight goes by the usual rules.
std::optional<Buttons> play_mini_game(const Field& field);
// What a shot from x, that many frames from now, is worth, where the usual guess would be wrong.
std::optional<double> barrage_worth(double x, double delay);
// Whether to hold fire meanwhile.
bool saving_power();

// Nothing, where the usual aim serves.
std::optional<Opening> find_opening(const Field& field);
// Whether a shot fired from where the player stands would now make use of the opening.
bool opening_now(const Field& field, const Opening& opening);
