/*
 * Collects quads as vertices in memory and draws each run of equal material with one indexed call.
 * add() converts pixels to clip space and texels to texture coordinates at once, and flush()
 * uploads, draws and empties the batch. The constructor leaves the vertex array and vertex buffer
 * bound, and flush() relies on both still being bound.
 */
#include "engine/backend/quad_batch.h"

#include <cstddef>
#include <utility>

namespace {

// As many as 16-bit indices can reach.
constexpr std::size_t most_vertices = 65536;
constexpr std::array<std::size_t, 6> quad_indices{0, 1, 2, 0, 2, 3};

// The locations of quad.vert.
enum : GLuint { attribute_position, attribute_texcoord, attribute_tint, attribute_fog };

}  // namespace

QuadBatch::QuadBatch() {
    glGenVertexArrays(1, &vertex_array);
    glBindVertexArray(vertex_array);

    // The index pattern never changes, so it is stored once for the largest batch, 16384 quads.
    // The second quad gets 4, 5, 6, 4, 6, 7.
    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < most_vertices; first += 4) {
        for (const std::size_t corner : quad_indices) indices.push_back(static_cast<GLushort>(first + corner));
    }
    glGenBuffers(1, &index_buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &vertex_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // GL_TRUE scales the tint bytes to the range 0 to 1 and leaves the floats alone.
        glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    describe(attribute_position, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(attribute_texcoord, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(attribute_tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    describe(attribute_fog, 1, GL_FLOAT, offsetof(Vertex, fog));

    // The source colour is added unscaled, so it has to come out of the shader already multiplied
    // by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vertex_buffer);
    glDeleteBuffers(1, &index_buffer);
    glDeleteVertexArrays(1, &vertex_array);
}

void QuadBatch::set_viewport_size(Vec size, bool bottom_up) {
    const double downward = bottom_up ? -1 : 1;
    // With a height of 480, y = 0 lands at -1 and y = 480 at 1, or the reverse when bottom_up.
    // Both sizes must be above zero. Vertices already added keep the old mapping.
    clip_scale = {2 / size.x, downward * 2 / size.y};
    clip_corner = {-1, -downward};
}

void QuadBatch::add(const Material& material, const Corners& corners, const Corners& texels, const Paint& paint) {
    // This must come before `current` changes, because flush() draws with the old material.
    // Vertices arrive in fours, so the count meets the limit exactly.
    if (material != current || vertices.size() == most_vertices) flush();
    current = material;

    const Vec texture_size = material.texture->size();
    // Clamped first, as a value outside 0 to 255 would wrap in a byte. An alpha of 0.5 gives 128.
    const auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(paint.alpha, 0.0, 1.0) * 255));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices.push_back({.x = static_cast<float>(clip_corner.x + corners[i].x * clip_scale.x),
                            .y = static_cast<float>(clip_corner.y + corners[i].y * clip_scale.y),
                            .u = static_cast<float>(texels[i].x / texture_size.x),
                            .v = static_cast<float>(texels[i].y / texture_size.y),
                            .tint = {paint.color.r, paint.color.g, paint.color.b, alpha},
                            .fog = paint.fogged ? 1.0F : 0.0F});
    }
}

void QuadBatch::flush() {
    if (vertices.empty()) return;

    current.texture->bind(current.linear);
    (current.opaque ? glDisable : glEnable)(GL_BLEND);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Three quads are 12 vertices and 18 indices. The null pointer means offset 0 in the bound
    // index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * quad_indices.size()), GL_UNSIGNED_SHORT,
                   nullptr);
    vertices.clear();
    ++draw_calls;
}

int QuadBatch::take_draw_calls() {
    return std::exchange(draw_calls, 0);
}
