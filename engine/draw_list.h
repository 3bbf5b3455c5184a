#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/draw.h"
#include "engine/surface.h"
#include "engine/text.h"

// What one frame draws, in order. The backend consumes it; a headless run drops it.

struct SpriteDraw {
    const SpriteFrame* picture;
    float x, y;       // the sprite's origin on the target
    float left, top;  // the picture's corner from that origin, before scaling
    float xscale, yscale, angle, alpha;
    float outline;
    Color color;
    Color outline_color;
    bool fogged;  // a silhouette in `color`, rather than the picture multiplied by it

    bool operator==(const SpriteDraw&) const = default;
};

// A filled convex figure; a triangle repeats its last corner.
struct QuadDraw {
    std::array<Vec, 4> corners;
    Color color;
    float alpha;

    bool operator==(const QuadDraw&) const = default;
};

struct TextDraw {
    ScreenFont font;
    std::size_t start, length;  // in `DrawList::characters`
    Vec at;
    TextStyle style;
};

struct SurfaceDraw {
    Surface surface;
    Vec top_left;
    Vec size;
};

struct ClearTarget {
    Color color;

    bool operator==(const ClearTarget&) const = default;
};

// From here on, the rectangle of drawing coordinates at `corner` of `size` fills the target.
struct SetTarget {
    static constexpr int gui_layer = 0;  // the id of the window's own picture

    Surface surface;
    Vec corner;
    Vec size;

    bool operator==(const SetTarget&) const = default;
};

struct SetShader {
    Shader shader;  // no name: the default one
};

struct SetUniform {
    const char* name;
    std::array<float, 4> values;
    int count;
};

struct SetSampler {
    const char* name;
    Sprite texture;
};

struct SetFiltering {
    bool linear;

    bool operator==(const SetFiltering&) const = default;
};

using DrawCommand = std::variant<SpriteDraw, QuadDraw, TextDraw, SurfaceDraw, ClearTarget, SetTarget, SetShader,
                                 SetUniform, SetSampler, SetFiltering>;

struct DrawList {
    std::vector<DrawCommand> commands;
    std::string characters;
};

inline DrawList draw_list;

// Empties the list and aims it at the application surface, through the view.
void begin_world_drawing();
// Aims the list at the GUI layer, with the application surface as its ground.
void begin_gui_drawing();

// Where the GUI layer lies in a window of that size, in window pixels.
struct Placement {
    Vec corner;
    Vec size;
};
Placement place_in_window(Vec window_size);
