#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "combat/projectile.h"

// A generator is called in every step of its attack, with a timer record that the caller keeps. A fresh record, `{}`,
// fires at once; one that isn't passed stands still.
struct BulletHellData {
    double cycle_timer = 0;
    double volley_timer = 0;
    int volleys_fired = 0;
    double spin_offset = 0;

    // A picture keeps these from the start of its cycle.
    Vec origin;
    double direc = 0;
    bool friend_flag = false;

    // Whether the next call starts a cycle.
    bool cycle_over() const { return at_most(cycle_timer, 0); }
};

// Volleys of bullets in fans, here called units, around a centre.
struct RingPattern {
    double radius = 0;       // where the bullets start
    double unit_range = 0;   // a unit's arc; a lone bullet leaves at the arc's start, not its middle
    int num_per_1un = 1;     // bullets in a unit
    int unit_num = 1;        // units in a volley
    double unit_int = -1;    // degrees between units, which are centred on the rotation; -1: evenly all around
    double rotation = 0;     // degrees
    double spin_speed = 0;   // degrees a frame
    double time_int = 0;     // a cycle's frames
    int num_1timing = 1;     // volleys in a cycle,
    double int_1timing = 0;  // this many frames and one apart
    Pool obj = 0;
    Kind<Fired> unpooled;  // made in place of the pool's bullets
};

// Rows of equal length, top row first, in which '#' is a bullet.
using BulletPicture = std::span<const std::string_view>;

// A bullet picture drawn in a raw string, a row to a line, which the formatter leaves as drawn. The indent and blank
// lines around the rows don't count.
class DrawnPicture {
public:
    static constexpr int most_rows = 16;

    consteval explicit DrawnPicture(std::string_view text) {
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
            start = end + 1;
            if (line.empty()) continue;
            if (height == most_rows) throw "a picture with more rows than it holds";
            if (height > 0 && line.size() != rows[0].size()) throw "a picture whose rows differ in length";
            rows[height++] = line;
        }
    }

    constexpr operator BulletPicture() const { return {rows.data(), height}; }

private:
    std::array<std::string_view, most_rows> rows{};
    std::size_t height = 0;
};

// A picture fired a row at a time, bottom row first, so that it falls the right way up.
struct PixelPattern {
    BulletPicture picture;
    double time_int = 0;     // a cycle's frames
    double int_1timing = 0;  // rows are this many frames and one apart
    double spacing = 0;      // pixels between neighbours in a row
    bool centred = true;     // on the origin; otherwise the origin is the first cell
    double direc = 270;
    Pool obj = 0;
};

// How a generator turns a whole unit or picture into friends.
struct FriendRoll {
    Sprite look = nullptr;
    // -1: `random_friend(0.7)`. Above 0: one chance in `rate` + 1. Rings take other values as `random_friend(-rate)`.
    double rate = -1;
};

void bullet_hell_generator(Vec centre, const RingPattern& pattern, BulletHellData& data);
void bullet_hell_generator_friendunit(Vec centre, const RingPattern& pattern, BulletHellData& data, FriendRoll friends);

void bullet_hell_generator_pixel(Vec origin, const PixelPattern& pattern, BulletHellData& data);
void bullet_hell_generator_pixel_friendunit(Vec origin, const PixelPattern& pattern, BulletHellData& data,
                                            FriendRoll friends);
// Columns in place of rows, from the left, and without a sound.
void bullet_hell_generator_vert_pixel_friendunit(Vec origin, const PixelPattern& pattern, BulletHellData& data,
                                                 FriendRoll friends);

// The timers alone: true when the caller should fire a volley of its own.
bool bullet_hell_generator_manual(double time_int, double int_1timing, int num_1timing, BulletHellData& data);
