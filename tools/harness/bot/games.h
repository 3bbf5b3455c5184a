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
// What a shot from x, that many frames from now, is worth in the astro cat's barrage, whose columns are far longer than
// what is on show.
std::optional<double> barrage_worth(double x, double delay);
// Whether to hold fire meanwhile.
bool saving_power();

// A place to shoot from that a level's rules make worth more than the usual aim.
struct Opening {
    double x = 0;
    bool breaking = false;  // a shot from there only opens the way for a later one
    bool direct = false;    // the way there is clear
};
// Nothing, where the usual aim serves.
std::optional<Opening> find_opening(const Field& field);
// Whether a shot fired from where the player stands would now make use of the opening.
bool opening_now(const Field& field, const Opening& opening);
