/*
 * Packs the painted part of each frame into one texture and encodes it as a PNG. The constructor
 * collects the trimmed frames as keys of places_, so equal pictures share an entry, then enlarges
 * the texture until try_packing fills in a place for each, and only then paints. Afterwards locate
 * trims a frame in the same way to find its entry, so both must trim alike.
 */
#include "tools/art/atlas.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <tuple>

// The packer orders its boxes with qsort, which may break ties differently on each system. Ours come ordered.
#define STBRP_SORT(...) (void)std::make_tuple(__VA_ARGS__)
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>

namespace art {
namespace {

constexpr int padding = 1;
constexpr int size_step = 64;
constexpr int largest_size = 4096;

}  // namespace

Atlas::Atlas(const std::vector<Sheet>& sheets) {
    for (const Sheet& sheet : sheets) {
        for (const SheetSprite& sprite : sheet.sprites) {
            for (const Picture& frame : sprite.frames) {
                if (const Box box = frame.painted_box(); box.width > 0) places_.try_emplace(frame.cropped(box));
            }
        }
    }

    int area = 0;
    for (const auto& [trimmed, place] : places_) area += (trimmed.width() + padding) * (trimmed.height() + padding);
    // The width grows first, then the height catches up: 64 x 64, 128 x 64, 128 x 128, up to 4096
    // x 4096. The area test skips sizes that cannot hold the frames, without running the packer.
    Point size{size_step, size_step};
    while (size.x * size.y < area || !try_packing(size)) {
        (size.x == size.y ? size.x : size.y) += size_step;
        if (size.x > largest_size) throw std::runtime_error("the sprites no longer fit one texture");
    }

    picture_ = Picture(size.x, size.y);
    Picture white(atlas_white_size, atlas_white_size);
    white.replace(Ink::clear, Ink::white);
    picture_.paste(white, {0, 0});
    for (const auto& [trimmed, place] : places_) picture_.paste(trimmed, place);
}

bool Atlas::try_packing(Point size) {
    // The white square goes first, which puts it in the corner.
    std::vector<stbrp_rect> boxes{{.id = -1, .w = atlas_white_size + padding, .h = atlas_white_size + padding}};
    std::vector<Point*> places;
    // The box id is an index into `places`, whose pointers lead to the map's values. Map entries
    // don't move, so the pointers hold, and they are written through only once everything fits.
    for (auto& [trimmed, place] : places_) {
        boxes.push_back(
            {.id = static_cast<int>(places.size()), .w = trimmed.width() + padding, .h = trimmed.height() + padding});
        places.push_back(&place);
    }
    // Tall boxes go first, then wide ones; equal sizes keep the map's order, so the same sheets
    // give the same layout. The white square is left out of the sort to stay in front.
    std::stable_sort(boxes.begin() + 1, boxes.end(),
                     [](const auto& a, const auto& b) { return std::tie(a.h, a.w) > std::tie(b.h, b.w); });

    stbrp_context packer;
    // With a node for each pixel of width, the packer cannot run out of nodes.
    std::vector<stbrp_node> nodes(size.x);
    stbrp_init_target(&packer, size.x, size.y, nodes.data(), size.x);
    if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()))) return false;
    for (const stbrp_rect& box : std::span(boxes).subspan(1)) *places[box.id] = {box.x, box.y};
    return true;
}

// A frame with nothing painted has no entry and gets an empty SpriteFrame. A painted frame that
// was not in the sheets makes `at` throw. The last two numbers are the offset of the trimmed part
// within the full frame.
SpriteFrame Atlas::locate(const Picture& frame) const {
    const Box box = frame.painted_box();
    if (box.width == 0) return {};
    const Point place = places_.at(frame.cropped(box));
    const auto narrow = [](int value) { return static_cast<std::int16_t>(value); };
    return {narrow(place.x), narrow(place.y), narrow(box.width), narrow(box.height), narrow(box.x), narrow(box.y)};
}

std::string Atlas::to_png() const {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < picture_.height(); ++y) {
        for (int x = 0; x < picture_.width(); ++x) {
            const Ink ink = picture_.at(x, y);
            const Color color = color_of(ink, key_colors);
            rgba.insert(rgba.end(),
                        {color.r, color.g, color.b, static_cast<std::uint8_t>(ink == Ink::clear ? 0 : 255)});
        }
    }

    std::string png;
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_force_png_filter = 0;  // flat colours gain nothing from filters, and trying them all is slow
    if (!stbi_write_png_to_func(append, &png, picture_.width(), picture_.height(), 4, rgba.data(), 0)) {
        throw std::runtime_error("cannot encode the atlas");
    }
    return png;
}

}  // namespace art
