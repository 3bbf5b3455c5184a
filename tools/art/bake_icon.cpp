// Draws the game's icon: the first hero on a round plate, in the first level's colours.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/art/cairo_canvas.h"
#include "tools/art/sheet.h"

namespace {

constexpr int cells = 42;
constexpr int cell_size = 6;
constexpr int icon_size = 256;
// The cells cover 42 * 6 = 252 pixels, which leaves 2 on each side.
constexpr int margin = (icon_size - cells * cell_size) / 2;

art::Picture compose(const art::Picture& figure) {
    constexpr double radius = cells / 2.0;
    constexpr double rim = 1.5;
    art::Picture icon(cells, cells);
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            // How far the cell's centre lies inside the circle. In row 20, column 0 has a depth of
            // 0.49 and column 1 has 1.49, so both are rim; column 2 has 2.49 and is plate. The
            // corners come out negative and stay clear.
            const double depth = radius - std::hypot(x + 0.5 - radius, y + 0.5 - radius);
            if (depth > 0) icon.set(x, y, depth < rim ? art::Ink::drkr : art::Ink::base);
        }
    }
    // An odd difference rounds down: a figure 15 wide gets 13 cells on its left and 14 on its
    // right.
    icon.paste(figure, {(cells - figure.width()) / 2, (cells - figure.height()) / 2});
    return icon;
}

void bake(const char* sheet_file, const char* png_file) {
    // The sheet is copied out of the temporary list, so `hero` may refer into it.
    const art::Sheet sheet = art::load_sheets({sheet_file}).front();
    const art::Picture& hero = sheet.sprites.at(0).frames.at(0);
    // Cropping first centres what is painted, whatever empty border the frame has.
    const art::Picture icon = compose(hero.cropped(hero.painted_box()));

    const art::CairoCanvas canvas(icon_size, icon_size);
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            if (icon.at(x, y) == art::Ink::clear) continue;
            const Color color = art::color_of(icon.at(x, y), *sheet.palette);
            cairo_set_source_rgb(canvas.context, color.r / 255.0, color.g / 255.0, color.b / 255.0);
            // The edges fall on whole pixels, so neighbouring cells meet without blended seams.
            cairo_rectangle(canvas.context, margin + x * cell_size, margin + y * cell_size, cell_size, cell_size);
            cairo_fill(canvas.context);
        }
    }
    if (cairo_surface_write_to_png(canvas.surface, png_file) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}", png_file));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: bake_icon SHEET PNG");
        bake(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
