#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "tools/art/colour_vision.h"
#include "tools/art/picture.h"

namespace art {

// A sprite's frame as the game puts it on the screen: turned, ringed, on a ground, and through the CRT filter when the
// palette forces it. At a glance a small sprite is a few concentric bands: the ring that the game draws around it, the
// sprite's edge (the pixels beside a clear one), the row inside it and the rest.
constexpr int depths = 4;
// After the bands comes the body: all of the sprite's own pixels together, the one colour that a look is at a glance.
constexpr int body = depths;
using BandLight = std::array<Linear, depths + 1>;

class DrawnLook {
public:
    // `ring` is the ink of the one-pixel line that the game draws around the sprite; none for a sprite drawn plainly,
    // whose ring band is then the ground beside it. `angle` is in degrees, sampled as the renderer samples a turned
    // sprite: the nearest texel to each pixel's centre.
    DrawnLook(const Picture& frame, std::optional<Ink> ring, int angle);

    // The mean colour of each band and of the body in linear light, on a ground of that ink. A deficiency is a linear
    // map of linear light, so it may be applied to the means.
    BandLight bands(const Palette& palette, Ink ground, bool crt) const;

    // The ground itself, far from anything drawn on it.
    static Linear ground(const Palette& palette, Ink ground, bool crt);

    int angle() const { return angle_; }

    // How many of the look's pixels, ring included, wear each ink; the ground where it has no ring.
    const std::map<Ink, int>& inks() const { return inks_; }
    // The same of the sprite's own pixels, without the ring.
    const std::map<Ink, int>& body_inks() const { return body_inks_; }
    // How many of the sprite's own pixels have the ground above, below or beside them: the fewest that outline it,
    // which is all the outline that a look drawn without a ring has.
    int outline_pixels() const { return outline_pixels_; }
    // The sprite as turned, without its ring.
    const Picture& sprite() const { return sprite_; }

private:
    Picture sprite_;
    Picture picture_;  // the ring drawn in; clear is the ground, with a margin on every side for the filter's glow
    std::array<std::vector<int>, depths + 1>
        bands_;  // pixel indices; a band that a thin sprite lacks repeats the outer
    int angle_;
    std::map<Ink, int> inks_;
    std::map<Ink, int> body_inks_;
    int outline_pixels_ = 0;
};

// The four palettes that switch the CRT filter on.
bool forces_crt(const Palette& palette);

// The first and third passes of the CRT filter on a picture of sRGB values from 0 to 1, row by row, averaged over a
// game pixel: the hue bleeding from the left, the tone curve and phosphor tint, the scanlines' mean darkening and the
// glass's glow, which lifts a pixel toward the light of its neighbourhood. The grain, the shadow mask and the
// vignette average out, and the distortion moves pixels without changing their colours.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};
void crt_filter(std::vector<Rgb>& pixels, int width);

}  // namespace art
