#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tools/art/picture.h"

namespace art {

// A sheet's large figures, parsed once and drawn element by element.
class Svg {
public:
    explicit Svg(const std::filesystem::path& file);
    ~Svg();

    // Draws the element with its (0, 0) on `origin`. Throws unless every pixel is clear or an opaque ink.
    Picture render(const std::string& id, Point size, Point origin) const;

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace art
