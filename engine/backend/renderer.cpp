#include "engine/backend/renderer.h"

#include <algorithm>
#include <concepts>
#include <stdexcept>

namespace {

constexpr Corners white_texels = corners_of({atlas_white_size / 2.0, atlas_white_size / 2.0}, {});
constexpr std::array<Vec, 8> outline_steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};

// The pixel edge at which a shape that starts at `point` starts to cover pixel centres. The nudge keeps rounding
// errors from sending the two sides of a shape at half a pixel different ways.
Vec snapped(Vec point) {
    constexpr double half = 0.5 + 1.0 / 1021;
    return {std::ceil(point.x - half), std::ceil(point.y - half)};
}

// An upright rectangle goes onto whole pixels, where no driver has a tie to break in coverage or in sampling.
Corners snapped_if_upright(Corners corners) {
    const auto& [a, b, c, d] = corners;
    const bool level = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool quarter_turned = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    if (level || quarter_turned) std::ranges::transform(corners, corners.begin(), snapped);
    return corners;
}

bool covers(const SurfaceDraw& draw, const SetTarget& target) {
    const Vec end = draw.top_left + draw.size;
    const Vec target_end = target.corner + target.size;
    return at_most(draw.top_left.x, target.corner.x) && at_most(draw.top_left.y, target.corner.y) &&
           at_least(end.x, target_end.x) && at_least(end.y, target_end.y);
}

// The last surface that hides the whole GUI layer, if any. Full-window passes are what a software driver spends its
// time on, so the surfaces under this one are left out.
const DrawCommand* find_gui_cover(const DrawList& list) {
    const DrawCommand* cover = nullptr;
    const SetTarget* gui = nullptr;
    bool see_through = false;
    for (const DrawCommand& command : list.commands) {
        if (const auto* target = std::get_if<SetTarget>(&command)) {
            gui = target->surface.id == SetTarget::gui_layer ? target : nullptr;
        } else if (const auto* next = std::get_if<SetShader>(&command)) {
            see_through = next->shader.name && !next->shader.opaque;
        } else if (const auto* draw = std::get_if<SurfaceDraw>(&command)) {
            if (gui && !see_through && covers(*draw, *gui)) cover = &command;
        }
    }
    return cover;
}

// Commands that decide a picture by themselves, and no other picture, so that the same ones give the same picture.
bool draws_alone(const DrawCommand& command) {
    return std::holds_alternative<SpriteDraw>(command) || std::holds_alternative<QuadDraw>(command) ||
           std::holds_alternative<ClearTarget>(command) || std::holds_alternative<SetFiltering>(command);
}

bool same(const DrawCommand& one, const DrawCommand& other) {
    const auto equal = [&](const auto& step) {
        using Step = std::decay_t<decltype(step)>;
        if constexpr (std::equality_comparable<Step>) return step == std::get<Step>(other);
        return false;
    };
    return one.index() == other.index() && std::visit(equal, one);
}

// How much of a text lies before its anchor.
template <class Align>
double share_before(Align align) {
    return static_cast<int>(align) / 2.0;
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& data_dir)
    : atlas_image(load_png(data_dir / "atlas.png")),
      atlas(atlas_image),
      shaders(data_dir / "shaders"),
      texts(data_dir / "fonts", batch) {
    if (!exists(data_dir / "shaders")) throw std::runtime_error("there are no shaders in " + data_dir.string());
    if (!compiles({})) throw std::runtime_error("the sprite shader is missing or does not compile");
}

int Renderer::render(const DrawList& list, GLuint framebuffer, Vec size) {
    characters = list.characters;
    window_framebuffer = framebuffer;
    window_size = size;
    linear = false;
    run(SetShader{});
    run(SetTarget{{.id = SetTarget::gui_layer}, {}, screen.gui_size});

    const DrawCommand* cover = find_gui_cover(list);
    if (!cover || place_in_window(size).size != size) clear_framebuffer(color_black);
    const std::span<const DrawCommand> commands(list.commands);
    for (auto first = commands.begin(); first != commands.end();) {
        const auto next_target = [](const DrawCommand& command) { return std::holds_alternative<SetTarget>(command); };
        const auto end = std::find_if(std::next(first), commands.end(), next_target);
        run_for_target({first, end}, cover);
        first = end;
    }
    batch.flush();

    std::erase_if(surfaces, [](const auto& entry) { return !entry.second.used; });
    for (auto& [id, kept] : surfaces) kept.used = false;
    return batch.take_draw_calls();
}

void Renderer::run_for_target(std::span<const DrawCommand> commands, const DrawCommand* cover) {
    if (keeps_picture(commands)) return;
    for (const DrawCommand& command : commands) {
        const bool hidden = cover && &command < cover && target.surface.id == SetTarget::gui_layer &&
                            std::holds_alternative<SurfaceDraw>(command);
        if (!hidden) std::visit([this](const auto& step) { run(step); }, command);
    }
}

// A software driver gives every target that is drawn on a pass of its own, and on a busy system the threads of each
// pass are slow to gather. So a picture that the same commands made last time, from a clear, is kept; one that is drawn
// on again in between is not, nor one that shows other pictures or texts, which may have changed.
bool Renderer::keeps_picture(std::span<const DrawCommand> commands) {
    const auto* next = std::get_if<SetTarget>(&commands.front());
    if (!next || next->surface.id == SetTarget::gui_layer) return false;
    KeptSurface& kept = surfaces[next->surface.id];
    const bool alone = program == shaders.program({}) && commands.size() > 1 &&
                       std::holds_alternative<ClearTarget>(commands[1]) &&
                       std::ranges::all_of(commands.subspan(1), draws_alone);
    const bool unchanged = alone && kept.canvas && kept.linear == linear &&
                           kept.canvas->texture().size() == vec_of(next->surface.width, next->surface.height) &&
                           std::ranges::equal(commands, kept.drawn_by, same);
    if (!unchanged) {
        if (alone) {
            // Made now, if it must be, rather than by the target, so that making it doesn't forget these commands.
            batch.flush();
            canvas_of(next->surface);
        }
        kept.drawn_by.clear();
        if (alone) kept.drawn_by.assign(commands.begin(), commands.end());
        kept.linear = linear;
        return false;
    }
    kept.used = true;
    for (const DrawCommand& command : commands) {
        if (const auto* filtering = std::get_if<SetFiltering>(&command)) run(*filtering);
    }
    return true;
}

void Renderer::run(const SpriteDraw& sprite) {
    const SpriteFrame& picture = *sprite.picture;
    const Vec size = vec_of(picture.width, picture.height);
    const Corners texels = corners_of(vec_of(picture.atlas_x, picture.atlas_y), size);

    const Vec heading = sprite.angle == 0 ? Vec{1, 0} : along(sprite.angle);
    const Vec right = heading * sprite.xscale;
    const Vec down = Vec{-heading.y, heading.x} * sprite.yscale;
    Corners offsets = corners_of({sprite.left, sprite.top}, size);
    for (Vec& offset : offsets) offset = stretched(right * offset.x + down * offset.y);

    const auto stamp = [&](Vec shift, const Paint& paint) {
        const Vec origin = to_pixels(Vec{sprite.x, sprite.y} + shift);
        Corners corners = offsets;
        for (Vec& corner : corners) corner = corner + origin;
        batch.add({&atlas, linear}, snapped_if_upright(corners), texels, paint);
    };
    if (sprite.outline > 0) {
        for (const Vec step : outline_steps) stamp(step * sprite.outline, {sprite.outline_color, sprite.alpha, true});
    }
    stamp({}, {sprite.color, sprite.alpha, sprite.fogged});
}

void Renderer::run(const QuadDraw& quad) {
    Corners corners = quad.corners;
    for (Vec& corner : corners) corner = to_pixels(corner);
    batch.add({&atlas, linear}, snapped_if_upright(corners), white_texels, {quad.color, quad.alpha});
}

void Renderer::run(const TextDraw& text) {
    const TextStyle& style = text.style;
    const Vec scale = stretched({style.xscale, style.yscale});
    const double line_height = texts.line_height(text.font, scale);
    std::string_view rest = characters.substr(text.start, text.length);

    Vec at = to_pixels(text.at);
    at.y -= share_before(style.valign) * line_height * static_cast<double>(std::ranges::count(rest, '\n') + 1);
    for (; !rest.empty(); at.y += line_height) {
        const TextCache::Line line = texts.line(text.font, scale, take_line(rest));
        const Vec corner = snapped(at - Vec{share_before(style.halign) * line.size.x, 0});
        const auto strike = [&](Vec place) {
            batch.add({&texts.texture()}, corners_of(place, line.size), corners_of(line.corner, line.size),
                      {style.color, style.alpha});
        };
        strike(corner);
        if (style.double_struck) strike(corner + Vec{0, 1});
    }
}

void Renderer::run(const SurfaceDraw& draw) {
    batch.flush();
    const Texture& texture = canvas_of(draw.surface).texture();
    bind_target();  // making a canvas binds it

    const Corners corners = snapped_if_upright(corners_of(to_pixels(draw.top_left), stretched(draw.size)));
    // A plain copy gains nothing from the slower filter.
    const bool copied = corners[2] - corners[0] == texture.size() && program == shaders.program({});
    if (copied && target.surface.id != SetTarget::gui_layer) {
        copy(canvas_of(draw.surface), corners[0]);
        return;
    }
    batch.add({&texture, linear && !copied, true}, corners, corners_of({}, texture.size()), {});
}

void Renderer::run(const ClearTarget& clear) {
    batch.flush();
    clear_framebuffer(clear.color);
}

void Renderer::run(const SetTarget& next) {
    batch.flush();
    target = next;
    bind_target();
}

void Renderer::run(const SetShader& next) {
    batch.flush();
    program = shaders.program(next.shader);
    if (!program) program = shaders.program({});
    glUseProgram(program);
    samplers_bound = 0;
}

void Renderer::run(const SetUniform& uniform) {
    batch.flush();
    const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    setters.at(uniform.count - 1)(glGetUniformLocation(program, uniform.name), 1, uniform.values.data());
}

void Renderer::run(const SetSampler& sampler) {
    batch.flush();
    // Unit 0 is for the picture being drawn.
    const GLint unit = ++samplers_bound;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!sampler_textures.contains(sampler.texture)) {
        const SpriteFrame& picture = sampler.texture->frames.front();
        sampler_textures.try_emplace(
            sampler.texture, atlas_image.cropped(picture.atlas_x, picture.atlas_y, picture.width, picture.height));
    }
    sampler_textures.at(sampler.texture).bind(linear, GL_REPEAT);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(glGetUniformLocation(program, sampler.name), unit);
}

void Renderer::run(const SetFiltering& filtering) {
    linear = filtering.linear;
}

// Between pictures of one kind, a software driver copies the memory, where a draw would take a pass of its own.
void Renderer::copy(const Canvas& source, Vec to) {
    const auto [width, height] = source.texture().size();
    const auto x = static_cast<GLint>(to.x);
    const auto y = static_cast<GLint>(to.y);
    const auto w = static_cast<GLint>(width);
    const auto h = static_cast<GLint>(height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer());
    glBlitFramebuffer(0, 0, w, h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_of(target.surface).framebuffer());
}

const Canvas& Renderer::canvas_of(Surface surface) {
    const int width = std::max(surface.width, 1);
    const int height = std::max(surface.height, 1);
    KeptSurface& kept = surfaces[surface.id];
    if (!kept.canvas || kept.canvas->texture().size() != vec_of(width, height)) {
        // A new texture holds no picture, whatever drew the last one.
        kept.canvas.emplace(width, height);
        kept.drawn_by.clear();
    }
    kept.used = true;
    return *kept.canvas;
}

void Renderer::bind_target() {
    GLuint framebuffer = window_framebuffer;
    Placement area = place_in_window(window_size);
    if (target.surface.id != SetTarget::gui_layer) {
        const Canvas& canvas = canvas_of(target.surface);
        framebuffer = canvas.framebuffer();
        area = {{}, canvas.texture().size()};
    }
    const bool bottom_up = framebuffer == 0;
    if (bottom_up) area.corner.y = window_size.y - area.corner.y - area.size.y;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(static_cast<GLint>(area.corner.x), static_cast<GLint>(area.corner.y), static_cast<GLsizei>(area.size.x),
               static_cast<GLsizei>(area.size.y));
    batch.set_viewport_size({std::max(area.size.x, 1.0), std::max(area.size.y, 1.0)}, bottom_up);
    target_scale = {area.size.x / std::max(target.size.x, 1.0), area.size.y / std::max(target.size.y, 1.0)};
}
