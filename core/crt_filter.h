#pragma once

#include "engine/surface.h"

// Whether CRT mode can be offered: the first pass has compiled.
bool crt_shader_compiled();
bool all_crt_shaders_compiled();

// Makes the picture look like an arcade monitor's, in three passes at the size at which it is shown.
class CrtFilter {
public:
    // Covers the whole GUI layer with the filtered source. Call it from a GUI handler.
    void draw(Surface source);

private:
    Surface surfacePPTemp1 = make_surface();
    Surface surfacePPTemp2 = make_surface();
};
