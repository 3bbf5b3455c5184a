#pragma once

#include <string_view>

#include "engine/color.h"
#include "engine/numbers.h"

// Of the cut-in's names and the banners' letters, in degrees.
constexpr double name_angle = 8;

// A name that is typed out a letter every five frames, and then trembles.
class TypedName {
public:
    // `place` gives way where the name would not fit on the field.
    TypedName(std::string_view name, Vec place, double leaves_to_x, Color tint);

    // Once a frame. True when a letter has appeared.
    bool type();
    // `leaving`: how far it has slid out, from 0 to 1.
    void draw(double leaving) const;

    double letters() const { return progress; }

private:
    std::string_view text;
    Vec rest;
    double exit_x;
    Color color;
    double progress = 0;
    double bounce = 0;
};

// The encounter: the level's boss "vs" the chosen character. `count` is the frames since it began.
class CutIn {
public:
    static constexpr double length = 100;

    CutIn();

    void step(double count);
    void draw(double count);

private:
    double drop;  // a tall boss name pushes the rest down by this much
    TypedName boss;
    TypedName character;
    bool whooshed = false;
};
