/*
 * Holds pictures as grids of inks and does the pixel work on them: translating inks from letters
 * and to and from colours, cropping, pasting, striping and outlining. Reads through `at` are
 * checked against the edges while `set` is not, so code that writes must stay inside the picture.
 * The free functions leave the caller's picture alone and return a new one.
 */
#include "tools/art/picture.h"

#include <algorithm>

namespace art {
namespace {

// Holds each ink but clear. silhouette and both ink_of lookups go by this list, so a new ink must
// be added here too.
constexpr Ink paints[] = {Ink::base, Ink::dark, Ink::prim, Ink::scnd, Ink::drkr, Ink::back, Ink::white};

}  // namespace

std::optional<Ink> ink_of(char letter) {
    const Ink ink{letter};
    if (ink == Ink::clear || std::ranges::count(paints, ink) > 0) return ink;
    return std::nullopt;
}

// Never answers clear, which shares its colour with base in color_of: only the paints are tried,
// base first.
std::optional<Ink> ink_of(Color key_color) {
    for (Ink ink : paints) {
        if (color_of(ink, key_colors) == key_color) return ink;
    }
    return std::nullopt;
}

Color color_of(Ink ink, const Palette& palette) {
    switch (ink) {
        case Ink::clear:
        case Ink::base: return palette.base;
        case Ink::dark: return palette.dark;
        case Ink::prim: return palette.prim;
        case Ink::scnd: return palette.scnd;
        case Ink::drkr: return palette.drkr;
        case Ink::back: return palette.back;
        case Ink::white: break;
    }
    return color_white;
}

Ink Picture::at(int x, int y) const {
    const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
    return inside ? pixels_[y * width_ + x] : Ink::clear;
}

Box Picture::painted_box() const {
    // Starts inverted, so that the first painted pixel sets both corners. A `last` still at -1
    // means a blank picture.
    Point first{width_, height_};
    Point last{-1, -1};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) == Ink::clear) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    if (last.x < 0) return {};
    // Both corners are inside the box: painted columns 2 to 5 give a width of 5 - 2 + 1 = 4.
    return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

Picture Picture::cropped(Box box) const {
    Picture part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) part.set(x, y, at(box.x + x, box.y + y));
    }
    return part;
}

void Picture::paste(const Picture& other, Point corner) {
    for (int y = 0; y < other.height(); ++y) {
        for (int x = 0; x < other.width(); ++x) {
            if (other.at(x, y) != Ink::clear) set(corner.x + x, corner.y + y, other.at(x, y));
        }
    }
}

void Picture::replace(Ink from, Ink to) {
    std::ranges::replace(pixels_, from, to);
}

Picture striped(Picture picture, const std::vector<Ink>& row_inks) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // `row_inks` is indexed without a check, so it needs an entry for each row that holds
            // white.
            if (picture.at(x, y) == Ink::white) picture.set(x, y, row_inks[y]);
        }
    }
    return picture;
}

Picture outlined(const Picture& picture, Ink ink) {
    const Picture shadow = silhouette(picture, ink);
    Picture result(picture.width() + 2, picture.height() + 2);
    // Nine copies, shifted by 0 to 2 pixels each way, cover the eight neighbours of each painted
    // pixel, diagonals too. The picture itself then goes on top at the middle shift, so a single
    // painted pixel becomes a 3 x 3 block with its own ink in the centre.
    for (int y = 0; y <= 2; ++y) {
        for (int x = 0; x <= 2; ++x) result.paste(shadow, {x, y});
    }
    result.paste(picture, {1, 1});
    return result;
}

Picture silhouette(Picture picture, Ink ink) {
    for (Ink paint : paints) picture.replace(paint, ink);
    return picture;
}

}  // namespace art
