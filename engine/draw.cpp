/*
 * Turns drawing calls into commands appended to the shared draw_list, in the order of the calls.
 * Tiled sprites go through draw_sprite too, which writes the fog of that moment into each command;
 * the flat shapes become quads and take no fog. A sprite's command points at its picture, which
 * must outlive it.
 */
#include "engine/draw.h"

#include <utility>

#include "engine/draw_list.h"

namespace {

std::optional<Color> fog;

void draw_quad(const std::array<Vec, 4>& corners, Color color, double alpha = 1) {
    draw_list.commands.emplace_back(QuadDraw{corners, color, static_cast<float>(alpha)});
}

}  // namespace

// Fogs nest: each keeps the one before it and puts it back, so they must end in reverse order. One
// without a colour lifts the fog while it lives.
Fog::Fog(std::optional<Color> color) : outer(std::exchange(fog, color)) {}

Fog::~Fog() {
    fog = outer;
}

void draw_sprite(Sprite sprite, double frame, Vec at, const SpriteStyle& style) {
    if (!sprite || style.alpha <= 0) return;

    const int length = sprite->frame_count();
    // A frame that rounding left a hair below 3 still shows picture 3. With four pictures, 5.5
    // wraps to 1.5 and shows picture 1.
    const double shown = frame + tolerance;
    const SpriteFrame& picture =
        sprite->frames[static_cast<int>(shown >= 0 && shown < length ? shown : wrap(shown, length))];
    if (picture.width == 0) return;

    draw_list.commands.emplace_back(SpriteDraw{
        .picture = &picture,
        .x = static_cast<float>(at.x),
        .y = static_cast<float>(at.y),
        .left = static_cast<float>(picture.offset_x - sprite->origin_x),
        .top = static_cast<float>(picture.offset_y - sprite->origin_y),
        .xscale = static_cast<float>(style.xscale),
        .yscale = static_cast<float>(style.yscale),
        .angle = static_cast<float>(style.angle),
        .alpha = static_cast<float>(style.alpha),
        .outline = static_cast<float>(style.outline),
        .color = fog.value_or(style.color),
        .outline_color = fog.value_or(style.outline_color),
        .fogged = fog.has_value(),
    });
}

void draw_sprite_tiled(Sprite sprite, double frame, Vec anchor, Vec top_left, Vec bottom_right,
                       const SpriteStyle& style) {
    if (!sprite) return;

    const Vec tile{sprite->width * style.xscale, sprite->height * style.yscale};
    const Vec origin{sprite->origin_x * style.xscale, sprite->origin_y * style.yscale};
    const Vec lag = top_left - (anchor - origin);
    // Steps back to the tile edge at or before the corner: with tiles 32 wide, an edge at 10 and
    // the corner at 100, the lag of 90 wraps to 26 and tiling starts at 74.
    const Vec start = top_left - Vec{wrap(lag.x, tile.x), wrap(lag.y, tile.y)};
    for (Vec at = start; at.y < bottom_right.y; at.y += tile.y) {
        for (at.x = start.x; at.x < bottom_right.x; at.x += tile.x) draw_sprite(sprite, frame, at + origin, style);
    }
}

void draw_rectangle(Vec corner, Vec opposite, Color color, double alpha) {
    const double left = std::min(corner.x, opposite.x);
    const double top = std::min(corner.y, opposite.y);
    // Pixels 3 to 5 span 3 to 6, hence the one.
    const double right = std::max(corner.x, opposite.x) + 1;
    const double bottom = std::max(corner.y, opposite.y) + 1;
    draw_quad({{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, color, alpha);
}

void draw_line(Vec from, Vec to, double width, Color color) {
    const Vec side = along(direction_to(from, to) + 90, width / 2);
    draw_quad({from + side, to + side, to - side, from - side}, color);
}

void draw_circle(Vec centre, double radius, Color color) {
    constexpr int step = 10;
    // Each quad covers two steps, 20 degrees, so 18 of them make a polygon of 36 sides.
    for (int angle = 0; angle < 360; angle += 2 * step) {
        const auto rim = [&](int steps) { return centre + along(angle + steps * step, radius); };
        draw_quad({centre, rim(0), rim(1), rim(2)}, color);
    }
}

void draw_triangle(Vec a, Vec b, Vec c, Color color) {
    draw_quad({a, b, c, c}, color);
}
