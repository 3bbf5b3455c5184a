#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/color.h"

// Pixels in memory: red, green, blue and alpha, row by row from the top.
struct Image {
    static constexpr int channels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static Image blank(int width, int height);

    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * channels; }
    Color at(int x, int y) const;
    Image cropped(int left, int top, int cropped_width, int cropped_height) const;
};

// The colours come multiplied by their alpha. Throws if the file can't be read.
Image load_png(const std::filesystem::path& file);
bool save_png(const Image& image, const std::filesystem::path& file);
