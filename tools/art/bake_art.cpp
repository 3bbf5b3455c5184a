// Turns the art sheets into the atlas, a header of names for each sheet and one source file with the sprites' data.

#include <fmt/format.h>

#include "tools/art/atlas.h"
#include "tools/art/files.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view notice = "// Written by bake_art. Edit the sheets in assets/art instead.\n";

// Names only: a redrawn sprite leaves its header as it was.
std::string header_text(const Sheet& sheet) {
    std::string declarations;
    std::string names;
    for (const SheetSprite& sprite : sheet.sprites) {
        declarations += fmt::format("extern const SpriteData {};\n", sprite.name);
        // The alias holds only an address, which is a constant even though the data is defined in
        // another source file. Code can therefore name a sprite without seeing its size or frames.
        names += fmt::format("inline constexpr Sprite {0} = &baked::{0};\n", sprite.name);
    }
    return fmt::format("{}#pragma once\n\n#include \"engine/sprite.h\"\n\nnamespace baked {{\n{}}}\n\n{}", notice,
                       declarations, names);
}

std::string definition_text(const SheetSprite& sprite, const Atlas& atlas) {
    std::string text = fmt::format("\nconstexpr SpriteFrame frames_of_{}[] = {{\n", sprite.name);
    for (const Picture& picture : sprite.frames) {
        const SpriteFrame frame = atlas.locate(picture);
        // The values are written by position, so their order must match the members of
        // SpriteFrame, as in Atlas::locate.
        text += fmt::format("    {{{}, {}, {}, {}, {}, {}}},\n", frame.atlas_x, frame.atlas_y, frame.width,
                            frame.height, frame.offset_x, frame.offset_y);
    }
    const Mask& mask = sprite.mask;
    // The shape goes out as its number, so reordering the enumerators of MaskShape calls for a new
    // bake.
    const std::string mask_text = fmt::format("{{MaskShape{{{}}}, {}, {}, {}, {}}}", static_cast<int>(mask.shape),
                                              mask.left, mask.top, mask.right, mask.bottom);
    // A const object at namespace scope is private to its file by default; `extern` lets the
    // headers' declarations reach it. `constinit` makes the compiler reject data that would need
    // code at startup.
    return text +
           fmt::format(
               "}};\nextern constinit const SpriteData {0}{{\"{0}\", {1}, {2}, {3}, {4}, {5}, {6}, frames_of_{0}}};\n",
               sprite.name, sprite.size.x, sprite.size.y, sprite.origin.x, sprite.origin.y, sprite.fps, mask_text);
}

void bake(const std::vector<fs::path>& files, const fs::path& root, const fs::path& code_folder,
          const fs::path& atlas_file) {
    const std::vector<Sheet> sheets = load_sheets(files);
    const Atlas atlas(sheets);
    std::string definitions;
    std::set<fs::path> written;
    for (const Sheet& sheet : sheets) {
        // The header keeps the sheet's place below the root: a sheet at ROOT/foes/bat.txt gives
        // CODE_FOLDER/foes/bat.h.
        const fs::path header = code_folder / relative(sheet.file, root).replace_extension(".h");
        write_if_changed(header, header_text(sheet));
        written.insert(header.lexically_normal());
        for (const SheetSprite& sprite : sheet.sprites) definitions += definition_text(sprite, atlas);
    }
    const fs::path code = code_folder / "sprite_data.cpp";
    write_if_changed(
        code, fmt::format("{}#include \"engine/sprite.h\"\n\nnamespace baked {{\n{}\n}}\n", notice, definitions));
    written.insert(code.lexically_normal());
    // This must follow the last write to the code folder, since `written` has to list each file to
    // keep. Its paths are normalised so that two spellings of one path compare equal.
    remove_unwritten(code_folder, written, notice);
    write_if_changed(atlas_file, atlas.to_png());
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    if (argc < 4) {
        fmt::print(stderr, "usage: bake_art SHEET_FOLDER CODE_FOLDER ATLAS_FILE [SHEET_FILE]...\n");
        return 2;
    }
    try {
        // The sheet files are the arguments from the fourth on, and the list is empty when there
        // are none. Failures in the bake exit with 1, wrong usage with 2.
        art::bake({argv + 4, argv + argc}, argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
