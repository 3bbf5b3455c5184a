#pragma once

#include "core/battle_state.h"

// Drawing also advances what is shown, so it happens once a frame.

// The boss's health and name. A trailing bar shows what the last hits have taken.
void draw_boss_bar(double wave_frame);

class PowerGauge {
public:
    void draw();

    // The boss's bar ripples in step with this one.
    double wave_frame() const { return gauge_image_index; }

private:
    bool blinked_off();
    void draw_fill(bool low);

    double forcus_gauge_progress = battle.forcus_point_max;
    double gauge_image_index = 0;
    double gauge_blink_count = 0;
};

class ChainGauge {
public:
    void follow();
    void draw() const;

private:
    double scr_chain_high = 0;
};

// A line two pixels thick in a rounded border: the empty chain gauge, and the marks beside the hearts.
void draw_groove(Vec corner, double width);
