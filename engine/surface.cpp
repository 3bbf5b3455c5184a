/*
 * Turns drawing calls into commands on the shared draw list, and works out how the view fits the
 * window. A frame starts with the world, which empties the list, and goes on with the GUI, which
 * adds to it and first shows the finished view. A stack of targets remembers where drawing returns
 * to when a DrawTo ends.
 */
#include "engine/surface.h"

#include "engine/draw_list.h"
#include "engine/host.h"

namespace {

constexpr int application_surface_id = 1;
// Counts on from the view's own id, so that made surfaces never share it.
int last_surface_id = application_surface_id;

std::vector<SetTarget> targets;

Vec size_of(Surface surface) {
    return {static_cast<double>(surface.width), static_cast<double>(surface.height)};
}

void push_target(const SetTarget& target) {
    targets.push_back(target);
    draw_list.commands.emplace_back(target);
}

}  // namespace

Surface make_surface() {
    return {.id = ++last_surface_id};
}

// A view of fractional size gets its last, partly seen, row and column too.
Surface application_surface() {
    // A view 480.5 wide gives 481 columns, while rounding noise just above 480 still gives 480.
    return {application_surface_id, static_cast<int>(std::ceil(screen.view_size.x - tolerance)),
            static_cast<int>(std::ceil(screen.view_size.y - tolerance))};
}

Placement place_in_window(Vec window_size) {
    // The smaller ratio fits both sides: a GUI of 480 by 270 in a window of 1000 by 540 is doubled
    // to 960 by 540, with 20 pixels left at each side.
    const Vec size = screen.gui_size * std::min(window_size.x / screen.gui_size.x, window_size.y / screen.gui_size.y);
    const Vec margin = (window_size - size) * 0.5;
    return {{round_even(margin.x), round_even(margin.y)}, {round_even(size.x), round_even(size.y)}};
}

Vec window_to_room(Vec point) {
    const Placement placement = place_in_window(host.display->window_size());
    // The floor of 1 avoids dividing by zero when the window has no width.
    return screen.view_corner + (point - placement.corner) * (screen.view_size.x / std::max(placement.size.x, 1.0));
}

void begin_world_drawing() {
    draw_list.commands.clear();
    draw_list.characters.clear();
    targets.clear();
    // This bottom entry is what the outermost DrawTo returns to, so the stack must not be empty
    // while one lives.
    push_target({application_surface(), screen.view_corner, size_of(application_surface())});
    draw_clear(color_black);
}

void begin_gui_drawing() {
    targets.clear();
    push_target({{.id = SetTarget::gui_layer}, {}, screen.gui_size});
    draw_surface(application_surface(), {}, size_of(application_surface()) * (screen.gui_size.x / screen.view_size.x));
}

DrawTo::DrawTo(Surface surface) {
    push_target({surface, {}, size_of(surface)});
}

DrawTo::~DrawTo() {
    // Takes the last entry, whichever it is, so DrawTo objects must end in the reverse order of
    // their making.
    targets.pop_back();
    draw_list.commands.emplace_back(targets.back());
}

void draw_clear(Color color) {
    draw_list.commands.emplace_back(ClearTarget{color});
}

void draw_surface(Surface surface, Vec top_left, Vec size) {
    draw_list.commands.emplace_back(SurfaceDraw{surface, top_left, size});
}

void set_linear_filtering(bool linear) {
    draw_list.commands.emplace_back(SetFiltering{linear});
}

UseShader::UseShader(Shader shader) {
    draw_list.commands.emplace_back(SetShader{shader});
}

// No stack here: the end of an inner UseShader doesn't bring back the shader of an outer one.
UseShader::~UseShader() {
    draw_list.commands.emplace_back(SetShader{});
}

void UseShader::set(const char* uniform, std::initializer_list<double> values) const {
    SetUniform command{.name = uniform};
    for (double value : values) command.values.at(command.count++) = static_cast<float>(value);
    draw_list.commands.emplace_back(command);
}

void UseShader::set_sampler(const char* uniform, Sprite texture) const {
    draw_list.commands.emplace_back(SetSampler{uniform, texture});
}
