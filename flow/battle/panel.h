#pragma once

#include "engine/numbers.h"

// What the results and the game-over panel have in common.

// A row that waits its turn, and then slides up into its place.
struct PanelRow {
    double wait = 0;  // frames
    double range = 9;
    double slid = 0;  // frames

    bool shown() const { return at_most(wait, 0); }
    // Once a frame; `wait_step` is what the frame takes off the wait.
    void advance(double wait_step);
    // From its place.
    Vec offset() const;
};

// An empty field under the heading "-result-".
void draw_result_backdrop();

// The labels of the two figures. `colon` is where the colon after them ends.
void draw_chain_label(Vec colon);
void draw_time_label(Vec colon);
// The figures of the fight that has just ended.
void draw_chain_figure(Vec at);
void draw_time_figure(Vec at);
