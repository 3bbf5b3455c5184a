#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "core/palette_list.h"

namespace art {

// What a pixel may be. The values are the characters of a grid.
enum class Ink : char {
    clear = '.',
    base = 'k',
    dark = 'd',
    prim = 'p',
    scnd = 's',
    drkr = 'r',
    back = 'b',
    white = 'w'
};

inline constexpr const Palette& key_colors = palette_list[0];

std::optional<Ink> ink_of(char letter);
std::optional<Ink> ink_of(Color key_color);
Color color_of(Ink ink, const Palette& palette);

struct Point {
    int x = 0;
    int y = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height), pixels_(width * height, Ink::clear) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Clear beyond the edges.
    Ink at(int x, int y) const;
    void set(int x, int y, Ink ink) { pixels_[y * width_ + x] = ink; }

    // All zero for a blank picture.
    Box painted_box() const;
    // The box may reach beyond the edges.
    Picture cropped(Box box) const;
    // Copies the painted pixels of `other`, which must fit.
    void paste(const Picture& other, Point corner);
    void replace(Ink from, Ink to);

    auto operator<=>(const Picture&) const = default;  // NOLINT(modernize-use-nullptr): it means the implied 0

private:
    int width_;
    int height_;
    std::vector<Ink> pixels_;
};

// The picture with the white of each row turned into that row's ink.
Picture striped(Picture picture, const std::vector<Ink>& row_inks);

// The picture, a pixel larger on every side, with a line around what is painted.
Picture outlined(const Picture& picture, Ink ink);

Picture silhouette(Picture picture, Ink ink);

}  // namespace art
