/*
 * Wraps GL textures and framebuffers so that construction creates them and destruction deletes
 * them. A Canvas draws into a Texture it owns, and read() copies that picture back into memory.
 * Constructors, bind() and read() leave their object bound, so later GL calls act on it.
 */
#include "engine/backend/gl_objects.h"

Texture::Texture(int width, int height, GLenum format, const void* pixels) : extent(vec_of(width, height)) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    // Red also feeds the other three channels: coverage 128 reads as 128 four times, which is
    // white already multiplied by its alpha.
    if (format != GL_RED) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

Texture::~Texture() {
    glDeleteTextures(1, &name);
}

void Texture::bind(bool linear, GLint wrapping) const {
    glBindTexture(GL_TEXTURE_2D, name);
    // Set on each bind, as filters belong to the texture. GL's default minifying filter wants
    // mipmaps, which aren't made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

Canvas::Canvas(int width, int height) : picture(width, height) {
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.id(), 0);
    // Storage made without pixels has undefined contents.
    clear_framebuffer(color_black);
}

Canvas::~Canvas() {
    glDeleteFramebuffers(1, &name);
}

Image Canvas::read() const {
    Image image = Image::blank(static_cast<int>(picture.size().x), static_cast<int>(picture.size().y));
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    return image;
}

void clear_framebuffer(Color color) {
    const auto share = [](std::uint8_t component) { return static_cast<float>(component) / 255; };
    glClearColor(share(color.r), share(color.g), share(color.b), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}
