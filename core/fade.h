#pragma once

#include "engine/instance.h"

enum FadeState { pixel_fade_covered, pixel_fade_revealing, pixel_fade_shown, pixel_fade_covering, pixel_fade_idle };

// A wipe over the play field. Its owner drives it by writing `state`.
class Wipe : public Instance {
public:
    FadeState state = pixel_fade_covered;

protected:
    // True once after each change of state.
    bool just_switched();

private:
    FadeState state_prev = pixel_fade_covered;
};

// Slides upward in 15 unscaled frames, in the palette's base colour.
class hud_pixel_fade : public Wipe {
public:
    void draw_end() override;
    void draw_gui_end() override;

private:
    void slide_and_draw();

    double fade_count = 1;
};

// An animated picture, played backwards to reveal.
class hud_pixel_fade1 : public Wipe {
public:
    void create() override;
    void begin_step() override;
};

// Slides to the left.
class hud_pixel_fade2 : public Wipe {
public:
    void begin_step() override;
    void draw() override;

private:
    double remaining = 1;  // of the slide
    double left_edge = 0;
};
