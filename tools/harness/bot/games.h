#pragma once

#include <optional>

#include "tools/harness/bot/field.h"
#include "tools/harness/pilot.h"

// The rules of the mini-games, which are not won by dodging and gathering.

class TennisBall;

// The return slants more, the further to the side of the ball the player stands.
Buttons play_tennis(const TennisBall* ball, double side_step);

// Nothing, where the fight goes by the usual rules.
std::optional<Buttons> play_mini_game(const Field& field);
// Whether to hold fire meanwhile.
bool saving_power();
