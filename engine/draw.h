#pragma once

#include <optional>

#include "engine/color.h"
#include "engine/numbers.h"
#include "engine/sprite.h"

// Draw handlers work in room coordinates, GUI handlers in the pixels of the GUI layer.

struct SpriteStyle {
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    Color color = color_white;  // multiplies the picture
    double alpha = 1;
    // Above 0, eight silhouettes this far out lie behind the picture, in the fog's colour if there is one.
    double outline = 0;
    Color outline_color = color_black;
};

// Draws picture `frame` (rounded down, wrapping round) with the sprite's origin at `at`.
void draw_sprite(Sprite sprite, double frame, Vec at, const SpriteStyle& style = {});
// Covers a rectangle, and up to one tile around it, with tiles of which one has its origin at `anchor`.
void draw_sprite_tiled(Sprite sprite, double frame, Vec anchor, Vec top_left, Vec bottom_right,
                       const SpriteStyle& style = {});

// Fills from one corner pixel to the other, both included.
void draw_rectangle(Vec corner, Vec opposite, Color color, double alpha = 1);
void draw_line(Vec from, Vec to, double width, Color color);
void draw_circle(Vec centre, double radius, Color color);
void draw_triangle(Vec a, Vec b, Vec c, Color color);

// While one lives, sprites are drawn as silhouettes in its colour.
class Fog {
public:
    explicit Fog(std::optional<Color> color);
    Fog(const Fog&) = delete;
    Fog& operator=(const Fog&) = delete;
    ~Fog();

private:
    std::optional<Color> outer;
};
