#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/surface.h"

// Compiles each shader of a folder on first use: quad.vert, with common.glsl put before the shader's own text.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::filesystem::path shader_folder) : folder(std::move(shader_folder)) {}
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;
    ~ShaderLibrary();

    // 0 for one that doesn't compile; the reason is logged once.
    GLuint program(Shader shader);

private:
    GLuint build(std::string_view name) const;

    std::filesystem::path folder;
    std::map<std::string, GLuint, std::less<>> programs;
};
