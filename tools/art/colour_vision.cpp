/*
 * Converts 8-bit sRGB colours to linear light and back, simulates the two deficiencies in that
 * light, and measures how far apart two colours look. A colour goes through linear_of, then seen,
 * then lab_of, and two such results go into ciede2000. The overload of seen for a Color ends in 8
 * bits again and so rounds; the one for a Linear keeps the precision for lab_of.
 */
#include "tools/art/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

double to_linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Channels up to 10 take the straight segment: 10 / 255 is 0.0392, under the threshold, while
    // 11 / 255 is 0.0431 and takes the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t to_srgb(double linear) {
    // A value outside 0 to 1 would encode to a number that does not fit the byte.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(encoded * 255));
}

using Matrix = double[3][3];

// The simulations of dichromacy at full severity by Machado, Oliveira and Fernandes (2009), on linear RGB.
constexpr Matrix deuteranopia_matrix{
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr Matrix protanopia_matrix{
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};

// Each row of the matrices sums to 1 within rounding, so greys stay as they are. The negative
// weights push some saturated colours out of range, hence the clamp: pure blue under
// deuteranopia_matrix gets a red of -0.227968, which becomes 0.
Linear times(const Matrix& m, Linear c) {
    return {std::clamp(m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b, 0.0, 1.0),
            std::clamp(m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b, 0.0, 1.0),
            std::clamp(m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b, 0.0, 1.0)};
}

double lab_f(double t) {
    constexpr double delta = 6.0 / 29;
    // The line meets the cube root at delta cubed with the same value, 6/29, and the same slope.
    // Black gives 4/29, which makes L exactly 116 * 4/29 - 16 = 0.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29;
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

std::string_view name_of(Vision vision) {
    switch (vision) {
        case Vision::normal: return "normal";
        case Vision::deuteranopia: return "deuteranopia";
        case Vision::protanopia: return "protanopia";
    }
    return "";
}

Linear linear_of(Color color) {
    return {to_linear(color.r), to_linear(color.g), to_linear(color.b)};
}

Color color_of(Linear linear) {
    return {to_srgb(linear.r), to_srgb(linear.g), to_srgb(linear.b)};
}

Lab lab_of(Linear c) {
    // sRGB primaries to XYZ, then relative to the D65 white.
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    return {116 * lab_f(y) - 16, 500 * (lab_f(x) - lab_f(y)), 200 * (lab_f(y) - lab_f(z))};
}

Linear seen(Linear linear, Vision vision) {
    switch (vision) {
        case Vision::normal: return linear;
        case Vision::deuteranopia: return times(deuteranopia_matrix, linear);
        case Vision::protanopia: return times(protanopia_matrix, linear);
    }
    return linear;
}

Color seen(Color color, Vision vision) {
    return color_of(seen(linear_of(color), vision));
}

// Sharma, Wu and Dalal's statement of the formula, with kL = kC = kH = 1.
double ciede2000(Lab one, Lab other) {
    const double c1 = std::hypot(one.a, one.b);
    const double c2 = std::hypot(other.a, other.b);
    const double c_mean7 = std::pow((c1 + c2) / 2, 7);
    // Runs from 0.5 for two greys down toward 0 for vivid colours, so that a is stretched most
    // near grey. The constant 25 to the 7th keeps the division defined when both chromas are 0.
    const double g = 0.5 * (1 - std::sqrt(c_mean7 / (c_mean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a;
    const double a2 = (1 + g) * other.a;
    const double cp1 = std::hypot(a1, one.b);
    const double cp2 = std::hypot(a2, other.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double hp1 = hue(one.b, a1);
    const double hp2 = hue(other.b, a2);

    const double dl = other.l - one.l;
    const double dc = cp2 - cp1;
    double dh = 0;
    // A grey has no hue, so its difference stays 0. Otherwise the shorter way round the circle
    // counts: from 350 to 10 is -340, which becomes 20.
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dhh = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double l_mean = (one.l + other.l) / 2;
    const double c_mean = (cp1 + cp2) / 2;
    double h_mean = hp1 + hp2;
    // The mean must lie on the shorter arc too: 350 and 10 sum to 360 and give 0, not 180. With a
    // grey the sum stands undivided, and since the grey's hue is 0 it is the other colour's hue.
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180)
            h_mean /= 2;
        else
            h_mean = h_mean < 360 ? (h_mean + 360) / 2 : (h_mean - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(h_mean - 30)) + 0.24 * std::cos(radians(2 * h_mean)) +
                     0.32 * std::cos(radians(3 * h_mean + 6)) - 0.20 * std::cos(radians(4 * h_mean - 63));
    const double d_theta = 30 * std::exp(-std::pow((h_mean - 275) / 25, 2));
    const double c_mean7p = std::pow(c_mean, 7);
    const double rc = 2 * std::sqrt(c_mean7p / (c_mean7p + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(l_mean - 50, 2) / std::sqrt(20 + std::pow(l_mean - 50, 2));
    const double sc = 1 + 0.045 * c_mean;
    const double sh = 1 + 0.015 * c_mean * t;
    // Couples the chroma and hue differences around hue 275, where d_theta peaks at 30, and fades
    // away from there.
    const double rt = -std::sin(radians(2 * d_theta)) * rc;
    return std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dhh / sh, 2) + rt * (dc / sc) * (dhh / sh));
}

}  // namespace art
