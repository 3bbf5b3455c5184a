#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/art/sheet.h"

namespace art {

// The one texture that holds every frame: trimmed, stored once however often it recurs, and a clear pixel apart.
class Atlas {
public:
    explicit Atlas(const std::vector<Sheet>& sheets);

    // Where a frame of those sheets went.
    SpriteFrame locate(const Picture& frame) const;
    const Picture& picture() const { return picture_; }
    std::string to_png() const;

private:
    bool try_packing(Point size);

    std::map<Picture, Point> places_;
    Picture picture_{0, 0};
};

}  // namespace art
