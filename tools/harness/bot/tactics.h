#pragma once

#include <optional>
#include <span>

#include "combat/boss.h"
#include "tools/harness/bot/field.h"
#include "tools/harness/pilot.h"

// A place to shoot from that a level's rules make worth more than the usual aim.
struct Opening {
    double x = 0;
    bool breaking = false;  // a shot from there only opens the way for a later one
    bool direct = false;    // the way there is clear
};

// An answer to `find_opening`: nothing is no answer, an answer of nothing keeps the usual aim.
using OpeningAnswer = std::optional<std::optional<Opening>>;

// What the bot knows of a fight beyond dodging and gathering. A boss's folder holds the tactics for its fight, if it
// needs any, in `bot_tactics.cpp`, which defines `const Tactics& NAME_tactics` after the folder's name. The build
// lists what it finds, so the bot names no boss, and a boss that goes takes its tactics with it.
//
// Each question goes to all of them in turn, those of `bosses/common/` last, and the first answer decides. Nothing is
// no answer: a boss answers only in its own fight.
class Tactics {
public:
    virtual ~Tactics() = default;

    // The moves of a mini-game, which is not won by dodging and gathering.
    virtual std::optional<Buttons> play(const Field& /*field*/) const { return {}; }
    // What a shot from x, that many frames from now, is worth, where the usual guess would be wrong.
    virtual std::optional<double> shot_worth(double /*x*/, double /*delay*/) const { return {}; }
    // Whether to hold fire meanwhile.
    virtual std::optional<bool> saving_power() const { return {}; }
    // A place worth more than the usual aim.
    virtual OpeningAnswer find_opening(const Field& /*field*/) const { return {}; }
    // Whether a shot fired from where the player stands would now make use of the opening.
    virtual std::optional<bool> opening_now(const Field& /*field*/, const Opening& /*opening*/) const { return {}; }

    // Whether a shot is wasted on this unit, though it looks like a target.
    virtual bool wasted_on(const o_boss_parent& /*unit*/) const { return false; }
    // Notes the walls of the fight's own, after the shields.
    virtual void note_walls(Field& /*field*/) const {}
};

// All that the build found, in the order in which they are asked.
std::span<const Tactics* const> all_tactics();

// Helpers that several tactics share.
// The key that walks the player towards x, or none once it is there.
int towards(double x);
// Where a ball at x ends up, once it has bounced off a side wall.
double off_the_walls(double x);
// The king's shield fences, while he has no power for a shot.
bool fences();
