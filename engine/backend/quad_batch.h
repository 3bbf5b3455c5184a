#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/backend/gl_objects.h"

// Clockwise from the picture's top left.
using Corners = std::array<Vec, 4>;

constexpr Corners corners_of(Vec top_left, Vec size) {
    return {top_left, top_left + Vec{size.x, 0}, top_left + size, top_left + Vec{0, size.y}};
}

// What quads must share to go in one draw call.
struct Material {
    const Texture* texture = nullptr;
    bool linear = false;
    bool opaque = false;  // spares the blending, which a software driver feels

    bool operator==(const Material&) const = default;
};

struct Paint {
    Color color = color_white;
    double alpha = 1;
    bool fogged = false;
};

// Gathers quads, in order, for as long as their material stays the same. Flush it before changing any GL state.
class QuadBatch {
public:
    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    // From here on, quads go to a viewport of that size.
    void set_viewport_size(Vec size, bool bottom_up);
    // `corners` in pixels of the viewport, `texels` in those of the texture.
    void add(const Material& material, const Corners& corners, const Corners& texels, const Paint& paint);
    void flush();

    // The draw calls made since the last time this was asked.
    int take_draw_calls();

private:
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> tint;
        float fog;
    };

    GLuint vertex_array = 0;
    GLuint vertex_buffer = 0;
    GLuint index_buffer = 0;
    std::vector<Vertex> vertices;
    Material current;
    Vec clip_scale;
    Vec clip_corner;
    int draw_calls = 0;
};
