#pragma once

#include <cstdint>
#include <span>

enum class MaskShape : std::uint8_t { none, box, ellipse };

// A collision shape, by the edges of its bounding box in pixels from the sprite's origin.
struct Mask {
    MaskShape shape = MaskShape::none;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// One picture of a sprite, trimmed to its painted pixels. A blank picture has width and height 0.
struct SpriteFrame {
    std::int16_t atlas_x = 0;
    std::int16_t atlas_y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t offset_x = 0;  // of the painted pixels, from the sprite's top left corner
    std::int16_t offset_y = 0;
};

// Written by the asset build; game code names sprites through the headers under "art/".
struct SpriteData {
    const char* name = "";
    int width = 0;
    int height = 0;
    int origin_x = 0;
    int origin_y = 0;
    double fps = 0;  // pictures a second at animation factor 1
    Mask mask;
    std::span<const SpriteFrame> frames;

    int frame_count() const { return static_cast<int>(frames.size()); }
};

// Null is the empty sprite: it draws nothing and has no mask.
using Sprite = const SpriteData*;

// The atlas keeps an opaque white square of this size in its top left corner, so that untextured shapes can share a
// batch with sprites.
constexpr int atlas_white_size = 4;
