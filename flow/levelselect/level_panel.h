#pragma once

#include "flow/result_panel.h"

// A boss's portrait, or its silhouette while the level is locked.
class hud_boss_img : public Instance {
public:
    void step() override;
    void draw() override;

    bool unlocked = false;
};

// The panel that shows the level `level_id`, and slides from one level to the next.
class LevelPanel {
public:
    // The widgets lie in front of `depth`, at which the owner draws.
    void create(int depth);

    // Leaves against the direction of the move and comes back showing `level`.
    void slide_to(int level);
    // The effects of being picked, `time` frames after the pick.
    void step_picked(double time);
    void hide_widgets();

    void advance_slide();
    void draw();

    bool nearly_at_rest() const;
    // How far the strip of markers is carried along: only a move to another floor takes it.
    double strip_scroll() const;

    int select_pos = 1;  // where the slide is heading

private:
    enum Slide { panel_slide_none, panel_slide_out, panel_slide_in };

    void load_level();
    void burst();
    void draw_records(Vec corner);
    void draw_flash(Vec corner);

    Slide sub_state = panel_slide_none;
    int result_move_dir = 0;
    double result_xoff = 0;
    double result_xoff_time = 0;
    double result_yoff2 = 0;

    double selectedmove_count = 0;
    bool selectedmove_flash_start = false;
    double selectedmove_flash_count = 0;

    StarRow stars;
    Ref<hud_boss_img> boss_img_obj;
    Ref<hud_result_flash> result_flash_obj;
};

constexpr Vec level_panel_corner{20, 61};
