#pragma once

#include "core/crt_filter.h"
#include "engine/instance.h"

// Turns the picture in key colours into what the player sees: the palette pass, the surroundings of the field, the
// queued texts and the CRT filter.
class game_surface_mgr : public Instance {
public:
    void create() override;
    void draw_end() override;
    void draw_gui() override;
    void draw_gui_end() override;

private:
    void recolor_world();
    void draw_side_background();
    Surface crt_source();

    Surface surface = make_surface();
    Surface surf_cutin_pattern = make_surface();
    Surface surfacePPTemp0 = make_surface();
    CrtFilter crt_filter;
};
