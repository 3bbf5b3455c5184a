#pragma once

#include <array>
#include <span>

#include "art/bosses/common.h"
#include "bosses/common/dropped_bullet.h"
#include "bosses/common/sniper.h"
#include "combat/unit.h"

// Volleys of strikes on columns that a sight marks beforehand. The archer, Hazel or Putty boy, alternates between two
// states: one that aims, and one that strikes and whose look is `s_hazel_attack`.
class SkyStrikes {
public:
    struct Rules {
        Pool pool = 0;  // of `o_hazel_projectile1`
        int volleys = 0;
        double wait_duration = 0;  // of each aim
        double scatter = 0;        // pixels to either side of a column
        int column_count = 1;      // or 2
        bool hearts = true;        // among the friends
        bool sight_in_last_aim = false;
    };

    // At the pick.
    void begin(const Rules& attack);

    // Every step of the aiming state, which it leaves for one of the two given.
    void aim(Unit& archer, int strike_state, int done_state);
    // Every step of the striking state.
    void strike(Unit& archer, int aim_state);
    // From the archer's `draw`, in both states.
    void draw_sights();

private:
    struct Column {
        double shot_center = 0;
        bool friendly = false;
    };

    std::span<Column> columns() { return std::span(both_columns).first(rules.column_count); }
    void mark_columns();
    void fire(double y);

    Rules rules;
    std::array<Column, 2> both_columns;
    int arrow_shot_count = 0;  // volleys fired
    bool loosed = false;
    double volley_left = 0;  // frames
    Countdown next_strike;
    Sight sight;
};

// Makes a friend of a bullet of a friendly column, and one time in five a heart. A heart stays a heart.
void make_friend_or_heart(o_projectile& bullet);
