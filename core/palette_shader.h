#pragma once

#include "engine/surface.h"

// While one lives, key colours are drawn as those of the palette in use.
class PaletteShader {
public:
    PaletteShader();

private:
    UseShader shader{{"sh_color_palette"}};
};
