/*
 * A plain colour of three bytes, with equality and no alpha.
 */
#pragma once

#include <cstdint>

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color&) const = default;
};

// The colour written 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex) {
    // Each cast keeps the low byte: 0x123456 >> 8 is 0x1234, so g is 0x34.
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

inline constexpr Color color_white = rgb(0xFFFFFF);
inline constexpr Color color_black = rgb(0x000000);
