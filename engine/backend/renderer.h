#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/backend/quad_batch.h"
#include "engine/backend/shader_library.h"
#include "engine/backend/text_cache.h"
#include "engine/draw_list.h"

// Turns a draw list into GL calls. Surfaces are opaque pictures.
class Renderer {
public:
    // Needs a current context, and throws if the data is unusable.
    explicit Renderer(const std::filesystem::path& data_dir);

    // Framebuffer 0 is the window. Returns the number of draw calls made.
    int render(const DrawList& list, GLuint framebuffer, Vec size);

    bool compiles(Shader shader) { return shaders.program(shader) != 0; }
    double line_width(const ScreenFont& font, std::string_view line) { return texts.line_width(font, line); }

private:
    struct KeptSurface {
        std::optional<Canvas> canvas;
        bool used = false;
        // What drew its picture, from its target on, when nothing else did: then the picture is not drawn again for
        // the same commands. `linear` is the filtering they began with.
        std::vector<DrawCommand> drawn_by;
        bool linear = false;
    };

    // Draws one target's commands, beginning with the target, unless the picture it has already shows them.
    void run_for_target(std::span<const DrawCommand> commands, const DrawCommand* cover);
    bool keeps_picture(std::span<const DrawCommand> commands);

    void run(const SpriteDraw& sprite);
    void run(const QuadDraw& quad);
    void run(const TextDraw& text);
    void run(const SurfaceDraw& draw);
    void run(const ClearTarget& clear);
    void run(const SetTarget& next);
    void run(const SetShader& next);
    void run(const SetUniform& uniform);
    void run(const SetSampler& sampler);
    void run(const SetFiltering& filtering);
    void copy(const Canvas& source, Vec to);

    const Canvas& canvas_of(Surface surface);
    void bind_target();
    Vec stretched(Vec offset) const { return {offset.x * target_scale.x, offset.y * target_scale.y}; }
    Vec to_pixels(Vec point) const { return stretched(point - target.corner); }

    Image atlas_image;
    Texture atlas;
    ShaderLibrary shaders;
    QuadBatch batch;
    TextCache texts;
    std::map<int, KeptSurface> surfaces;
    std::map<Sprite, Texture> sampler_textures;

    // The state of the frame being rendered.
    std::string_view characters;
    GLuint window_framebuffer = 0;
    Vec window_size;
    SetTarget target;
    Vec target_scale;  // pixels of the target for each unit of drawing coordinates
    GLuint program = 0;
    GLint samplers_bound = 0;
    bool linear = false;
};
