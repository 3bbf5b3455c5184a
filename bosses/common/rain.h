#pragma once

#include "combat/projectile.h"
#include "combat/shield.h"

constexpr double rain_start_y = -8;

// A drop of the drizzle.
class o_umbrella_projectile1 : public o_projectile {
public:
    void create() override;
};

// A drop of the rows: a friend only in their lane.
class o_umbrella_projectile2 : public o_projectile {
public:
    void create() override;
};

class o_umbrella_shield1 : public o_shield {
public:
    void create() override;
};

// One step of single drops that fall anywhere.
void drizzle(Countdown& shot_count, Pool pool);

struct RainRows {
    int rain_num = 0;  // slots in a row,
    double left = 0;   // from this x on,
    double spacing = 0;
    double period = 0;      // of the countdown between rows
    int friend_chance = 1;  // one row in this many has friends in its lane; the others leave it open
    Pool obj = 0;
};

// The way through rows of rain: two slots wide, and wandering from row to row.
class RainLane {
public:
    // Picks the lane's place and heading, and makes the first row due at once.
    void start(const RainRows& rows, Countdown& shot_count);
    // One step of the rain.
    void pour(const RainRows& rows, Countdown& shot_count);

private:
    void drop_row(const RainRows& rows) const;
    void wander(int last_slot);

    int friend_pos = 0;  // its left slot
    int friend_dir = 1;
};
