#pragma once

#include <array>

#include "flow/battle/panel.h"

enum class GameOverChoice { none, show_ads, retry, level_select };

// The lost fight's figures, and the menu of ways to go on.
class GameOverPanel {
public:
    GameOverPanel() { arm_rows(); }

    // Hides the rows, to come in again one by one.
    void arm_rows();
    // Moves the cursor, and returns what the player has confirmed in this step.
    GameOverChoice take_choice();
    void draw();

    bool menu_shown() const { return rows.back().shown(); }

private:
    void draw_menu(Vec offset) const;

    std::array<PanelRow, 6> rows;
    int select_pos = 0;
    double waiting_time = 0;  // turns the sign that stands in for a video not yet loaded
};

constexpr double continue_countdown_length = 120;

// 3, 2, 1.
void draw_continue_countdown(double count);
