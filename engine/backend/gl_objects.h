#pragma once

#include <epoxy/gl.h>

#include "engine/backend/image.h"
#include "engine/color.h"
#include "engine/numbers.h"

constexpr Vec vec_of(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

// These classes need the GL context for as long as they live.

class Texture {
public:
    // `format` is GL_RGBA, or GL_RED for coverage, which shaders read as white of that alpha.
    Texture(int width, int height, GLenum format = GL_RGBA, const void* pixels = nullptr);
    explicit Texture(const Image& image) : Texture(image.width, image.height, GL_RGBA, image.bytes.data()) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    GLuint id() const { return name; }
    Vec size() const { return extent; }

    // To the active texture unit.
    void bind(bool linear, GLint wrapping = GL_CLAMP_TO_EDGE) const;

private:
    GLuint name = 0;
    Vec extent;
};

// A texture that can be drawn on. Its first row is the picture's top.
class Canvas {
public:
    Canvas(int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    GLuint framebuffer() const { return name; }
    const Texture& texture() const { return picture; }
    Image read() const;

private:
    Texture picture;
    GLuint name = 0;
};

// Fills the bound framebuffer.
void clear_framebuffer(Color color);
