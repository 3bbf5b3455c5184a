// Renders art sheets to a PNG, to be looked at while drawing.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/art/contact_page.h"

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string png_file;
    art::ContactOptions options;

    CLI::App app("Renders art sheets to a PNG.");
    app.add_option("sheets", files, "Sheet files")->required();
    app.add_option("-o,--output", png_file, "PNG file to write")->required();
    app.add_option("--scale", options.scale, "Enlargement")->check(CLI::Range(1, 32))->capture_default_str();
    app.add_option("--width", options.page_width, "Width of the page")
        ->check(CLI::Range(64, 8192))
        ->capture_default_str();
    // A vector option would by default take all the words that follow. With one value per use, a
    // sheet file may come right after a palette's name.
    app.add_option("--palette", options.palettes, "Palette to use, not the sheet's own; may be repeated")
        ->allow_extra_args(false);
    app.add_option("--only", options.prefixes, "Only sprites whose names start so; may be repeated")
        ->allow_extra_args(false);
    app.add_flag("--masks", options.masks, "Mark origins and masks");
    app.add_flag("--outline", options.outline, "Outline the sprites as the game does its bullets");
    // Returns from main on a bad argument or a call for help, before any sheet is read.
    CLI11_PARSE(app, argc, argv);

    try {
        // Failures in loading, such as an unreadable argument in a sheet, and in drawing or saving
        // arrive here as exceptions and end the program with status 1.
        art::write_contact_page(art::load_sheets({files.begin(), files.end()}), options, png_file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
