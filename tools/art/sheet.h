#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "tools/art/picture.h"

namespace art {

struct SheetSprite {
    std::string name;
    int line = 0;
    Point size;
    Point origin;
    double fps = 0;
    Mask mask;
    std::vector<Picture> frames;
};

struct Sheet {
    std::filesystem::path file;
    const Palette* palette = find_palette("slimy");
    std::vector<SheetSprite> sprites;
};

// Parses sheets (see docs/sprites.md) and draws their frames. Throws with one line for each faulty sprite.
std::vector<Sheet> load_sheets(const std::vector<std::filesystem::path>& files);

}  // namespace art
