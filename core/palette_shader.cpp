/*
 * Copies the colours of the palette in use to the shader once, at construction, scaling channels
 * from 0..255 to 0..1: 51 becomes 0.2.
 */
#include "core/palette_shader.h"

#include "core/palette.h"

PaletteShader::PaletteShader() {
    const auto set = [&](const char* uniform, Color color) {
        shader.set(uniform, {color.r / 255.0, color.g / 255.0, color.b / 255.0});
    };
    const Palette& palette = *palettes.color_palette;
    set("colorBase", palette.base);
    set("colorDark", palette.dark);
    set("colorPrim", palette.prim);
    set("colorScnd", palette.scnd);
    set("colorDrkr", palette.drkr);
    set("colorBack", palette.back);
}
