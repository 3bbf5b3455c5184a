#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/sheet.h"

namespace art {

struct ContactOptions {
    int scale = 4;
    int page_width = 1600;
    std::vector<std::string> palettes;  // none: each sheet's own
    std::vector<std::string> prefixes;  // none: every sprite
    bool masks = false;
    bool outline = false;
};

// Draws the sprites enlarged and named. Patterns and tiles are shown repeated, portraits also as silhouettes.
void write_contact_page(const std::vector<Sheet>& sheets, const ContactOptions& options,
                        const std::filesystem::path& png_file);

}  // namespace art
