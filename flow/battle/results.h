#pragma once

#include <array>

#include "flow/battle/panel.h"
#include "flow/battle/victory.h"
#include "flow/result_panel.h"
#include "flow/unlock_popup.h"

// The won fight's panel, which builds up row by row, and the pop-ups for what it has unlocked.
class Results {
public:
    void create();
    // Records the victory and posts it.
    void begin();
    void step();
    void draw();

    // All has been shown, and the player may leave.
    bool complete() const { return phase == Phase::complete; }

private:
    enum class Phase { unrecorded, awaiting_boss, building, palettes, gap, bonus, complete };

    void prepare_popups();
    void finish_panel();
    void finish_palettes();
    void open_bonus();
    void finish();
    void advance_rows();
    void draw_row(int row, Vec offset) const;

    Phase phase = Phase::unrecorded;
    Victory victory;
    std::array<PanelRow, 11> rows;
    StarRow stars;
    Ref<hud_result_flash> flash;
    UnlockPopup palette_popup;
    UnlockPopup bonus_popup;  // a character, or CRT mode
    double gap_time = 0;
};
