/*
 * Works out the mean light of a sprite's bands as drawn on a ground. The constructor does the
 * geometry once: it turns the frame, rings it and files the index of each pixel under its bands.
 * bands() then colours the picture, filters it if asked and averages the light at those indices,
 * so that one DrawnLook serves any number of palettes and grounds. The indices count row by row in
 * picture_, and the screen built from it must keep that order.
 */
#include "tools/art/drawn_look.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace art {

namespace {

// Room around the ringed sprite, so that the glow sees the ground: the filter's halo reaches about three game pixels.
constexpr int margin = 3;

Picture turned(const Picture& frame, int angle) {
    if (angle % 360 == 0) return frame;
    const double theta = angle * std::numbers::pi / 180;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // The diagonal holds the frame at any angle, with a little slack: 16 by 16 gives 22.6, rounded
    // up to 23, and a side of 25. The crop at the end removes what stays empty.
    const int side = static_cast<int>(std::ceil(std::hypot(frame.width(), frame.height()))) + 2;
    Picture result(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double px = x + 0.5 - side / 2.0;
            const double py = y + 0.5 - side / 2.0;
            // The inverse turn takes the pixel's centre back into the frame.
            const double fx = c * px + s * py + frame.width() / 2.0;
            const double fy = -s * px + c * py + frame.height() / 2.0;
            // The square's corners map outside the frame, where at() has to answer clear. floor
            // matters there: a bare cast would turn -0.5 into 0 and repeat the frame's first
            // column or row.
            result.set(x, y, frame.at(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy))));
        }
    }
    return result.cropped(result.painted_box());
}

// Looks for a clear pixel in growing squares around a painted one, diagonals included. A solid
// block of 5 by 5 has 16 pixels of depth 1, 8 of depth 2 and a centre of depth 3, which stands for
// everything deeper.
int depth_of(const Picture& frame, int x, int y) {
    for (int depth = 1; depth < depths - 1; ++depth) {
        for (int dy = -depth; dy <= depth; ++dy) {
            for (int dx = -depth; dx <= depth; ++dx) {
                if (frame.at(x + dx, y + dy) == Ink::clear) return depth;
            }
        }
    }
    return depths - 1;
}

double luma(Rgb c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

Rgb srgb_of(Color color) {
    return {color.r / 255.0, color.g / 255.0, color.b / 255.0};
}

Linear linear_of_srgb(Rgb c) {
    auto channel = [](double v) {
        // The filter can leave values above 1: the green of a white area comes out at about 1.03.
        v = std::clamp(v, 0.0, 1.0);
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

Linear mean_of(const std::vector<Linear>& pixels, const std::vector<int>& band) {
    Linear sum;
    for (int i : band) sum = {sum.r + pixels[i].r, sum.g + pixels[i].g, sum.b + pixels[i].b};
    // An empty band yields black instead of a division by zero.
    const double n = std::max<std::size_t>(band.size(), 1);
    return {sum.r / n, sum.g / n, sum.b / n};
}

}  // namespace

bool forces_crt(const Palette& palette) {
    constexpr std::array<std::string_view, 4> forcing{"8bit crt", "gb-vivid", "gb-faded", "crimson"};
    return std::ranges::count(forcing, palette.name) > 0;
}

// The settings are the game's; see the shaders for what each does.
void crt_filter(std::vector<Rgb>& pixels, int width) {
    constexpr double bleed = 0.6;
    constexpr double contrast = 0.7;
    constexpr double tint = 0.1;
    constexpr double brightness = 0.08;
    constexpr double scanline = 0.2;
    constexpr double glow = 0.2;
    constexpr Rgb phosphor{1.04, 1.0, 0.88};
    // The size must be a multiple of the width, as the rows follow each other without padding.
    const int height = static_cast<int>(pixels.size()) / width;
    std::vector<Rgb> out(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb c = pixels[y * width + x];
            // The bleed reads half a game pixel to the left: half of each pixel takes the neighbour's hue.
            const Rgb behind = pixels[y * width + std::max(x - 1, 0)];
            Rgb trail{behind.r - c.r, behind.g - c.g, behind.b - c.b};
            const double trail_luma = luma(trail);
            // Comes to 0.105. Taking the trail's luma out of each channel leaves a shift of hue
            // alone, which keeps the pixel's luma unless a channel is clamped. In the first column
            // the pixel is its own neighbour and nothing bleeds.
            const double k = 0.5 * 0.35 * bleed;
            c = {std::clamp(c.r + k * (trail.r - trail_luma), 0.0, 1.0),
                 std::clamp(c.g + k * (trail.g - trail_luma), 0.0, 1.0),
                 std::clamp(c.b + k * (trail.b - trail_luma), 0.0, 1.0)};
            // Blends 0.28 of a smoothstep into the value: 0, 0.5 and 1 stay put, while 0.25 drops
            // to about 0.224.
            auto curve = [&](double v) { return v + 0.4 * contrast * (v * v * (3 - 2 * v) - v); };
            c = {curve(c.r), curve(c.g), curve(c.b)};
            const double l = luma(c);
            c = {c.r + tint * (l * phosphor.r - c.r), c.g + tint * (l * phosphor.g - c.g),
                 c.b + tint * (l * phosphor.b - c.b)};
            // Across a game pixel's two lines the distance from a line's core averages a half.
            const double lines = (1 + brightness) * (1 - scanline * (2.2 - luma(c)) * (0.5 - 0.35));
            out[y * width + x] = {c.r * lines, c.g * lines, c.b * lines};
        }
    }
    // The glow's one scattered tap averages, over a pixel, to its neighbourhood five game pixels wide.
    pixels = out;
    // Reads from out and writes to pixels, so that a pixel already lifted does not feed the halo
    // of the next.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb halo;
            int n = 0;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int hx = std::clamp(x + dx, 0, width - 1);
                    const int hy = std::clamp(y + dy, 0, height - 1);
                    const Rgb h = out[hy * width + hx];
                    halo = {halo.r + h.r, halo.g + h.g, halo.b + h.b};
                    ++n;
                }
            }
            halo = {halo.r / n, halo.g / n, halo.b / n};
            Rgb& c = pixels[y * width + x];
            // Squaring the halo favours bright surroundings, and the factor 1 - c favours dark
            // pixels: a halo of 0.5 adds 0.05 to a black channel.
            c = {c.r + (1 - c.r) * halo.r * halo.r * glow, c.g + (1 - c.g) * halo.g * halo.g * glow,
                 c.b + (1 - c.b) * halo.b * halo.b * glow};
        }
    }
}

DrawnLook::DrawnLook(const Picture& frame, std::optional<Ink> ring, int angle)
    : sprite_(turned(frame, angle)), picture_(0, 0), angle_(angle) {
    const Picture& sprite = sprite_;
    // The ring is made even when none is to be drawn, since it marks the pixels beside the sprite;
    // its ink serves only as that marker.
    const Picture ringed = outlined(sprite, Ink::base);
    picture_ = Picture(ringed.width() + 2 * margin, ringed.height() + 2 * margin);
    for (int y = 0; y < ringed.height(); ++y) {
        for (int x = 0; x < ringed.width(); ++x) {
            // The ringed picture starts one pixel before the sprite, and picture_ a margin before
            // that. For a sprite of 8 by 8, picture_ is 16 wide and the sprite's first pixel has
            // index 4 * 16 + 4 = 68.
            const int index = (y + margin) * picture_.width() + x + margin;
            const Ink original = sprite.at(x - 1, y - 1);
            if (original == Ink::clear) {
                // Beside the sprite: the ring, or the ground that shows where there is none.
                const bool beside = ringed.at(x, y) == Ink::base;
                if (beside) {
                    bands_[0].push_back(index);
                    ++inks_[ring.value_or(Ink::clear)];
                }
                if (ring && beside) picture_.set(x + margin, y + margin, *ring);
                continue;
            }
            picture_.set(x + margin, y + margin, original);
            const int sx = x - 1;
            const int sy = y - 1;
            // Only the four direct neighbours count here, so a pixel that touches the ground just
            // at a corner is in the first depth but not in this number.
            if (sprite.at(sx - 1, sy) == Ink::clear || sprite.at(sx + 1, sy) == Ink::clear ||
                sprite.at(sx, sy - 1) == Ink::clear || sprite.at(sx, sy + 1) == Ink::clear) {
                ++outline_pixels_;
            }
            bands_[depth_of(sprite, x - 1, y - 1)].push_back(index);
            bands_[body].push_back(index);
            ++inks_[original];
            ++body_inks_[original];
        }
    }
    // Goes outward to inward so that a gap is filled from a band already filled: a sprite two
    // pixels thick has depth 1 alone, and 2 and 3 both repeat it. The body is left out of this.
    for (int depth = 1; depth < depths; ++depth) {
        if (bands_[depth].empty()) bands_[depth] = bands_[depth - 1];
    }
}

BandLight DrawnLook::bands(const Palette& palette, Ink ground, bool crt) const {
    std::vector<Rgb> screen;
    screen.reserve(static_cast<std::size_t>(picture_.width()) * picture_.height());
    for (int y = 0; y < picture_.height(); ++y) {
        for (int x = 0; x < picture_.width(); ++x) {
            const Ink ink = picture_.at(x, y);
            screen.push_back(srgb_of(color_of(ink == Ink::clear ? ground : ink, palette)));
        }
    }
    // The filter works on sRGB values, so it runs before the conversion; the means are taken after
    // it, because light adds up linearly.
    if (crt) crt_filter(screen, picture_.width());
    std::vector<Linear> light;
    light.reserve(screen.size());
    for (Rgb c : screen) light.push_back(linear_of_srgb(c));
    BandLight result;
    for (int band = 0; band <= body; ++band) result[band] = mean_of(light, bands_[band]);
    return result;
}

Linear DrawnLook::ground(const Palette& palette, Ink ground, bool crt) {
    // Five by five is as far as the glow reaches around the centre, index 12, so the patch stands
    // for an endless ground.
    std::vector<Rgb> screen(25, srgb_of(color_of(ground, palette)));
    if (crt) crt_filter(screen, 5);
    return linear_of_srgb(screen[12]);
}

}  // namespace art
