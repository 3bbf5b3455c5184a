/*
 * Reads and writes PNG files through the stb libraries, whose code is compiled into this file. A
 * loaded picture is multiplied by its alpha in the decoder's memory and then copied into an Image;
 * saving passes the encoded bytes through a stream.
 */
#include "engine/backend/image.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

// The vector zeroes its bytes, so the picture starts out transparent black.
Image Image::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels)};
}

Color Image::at(int x, int y) const {
    const std::size_t red = offset(x, y);
    return {bytes.at(red), bytes.at(red + 1), bytes.at(red + 2)};
}

// The rectangle must lie inside the picture, since rows are copied whole.
Image Image::cropped(int left, int top, int cropped_width, int cropped_height) const {
    Image part = blank(cropped_width, cropped_height);
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(&bytes.at(offset(left, top + y)), part.width * channels, &part.bytes[part.offset(0, y)]);
    }
    return part;
}

Image load_png(const std::filesystem::path& file) {
    Image image;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &image.width, &image.height, nullptr, Image::channels), stbi_image_free);
    if (!pixels) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), stbi_failure_reason()));

    // The offset of the row below the last one is the end of the pixels: 24 bytes for a picture of
    // 2 by 3.
    stbi_uc* const end = pixels.get() + image.offset(0, image.height);
    for (stbi_uc* pixel = pixels.get(); pixel != end; pixel += Image::channels) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        // Rounded down: 200 at alpha 128 becomes 100. Alpha itself stays.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<stbi_uc>(pixel[i] * alpha / 255);
    }
    image.bytes.assign(pixels.get(), end);
    return image;
}

bool save_png(const Image& image, const std::filesystem::path& file) {
    // The encoder's own file output doesn't notice a failed write.
    std::ofstream out(file, std::ios::binary);
    // A failed write marks the stream, and the flush at the end reports it.
    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    constexpr int row_above_filter = 2;  // suits enlarged pixels, and trying every filter is slow
    stbi_write_force_png_filter = row_above_filter;
    return stbi_write_png_to_func(append, &out, image.width, image.height, Image::channels, image.bytes.data(), 0) &&
           out.flush();
}
