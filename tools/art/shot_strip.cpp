// Lays pictures of the game side by side, optionally as a player with a colour deficiency would see them.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <memory>

#include "tools/art/colour_vision.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace {

// Packed RGB, rows from the top without padding: pixel (x, y) starts at byte 3 * (y * width + x).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

Image load(const std::string& file) {
    Image image;
    int channels = 0;
    // The 3 asks stb for RGB whatever the file holds, so `channels`, the file's own count, plays
    // no part in the size of the copy. The unique_ptr frees the pixels even if that copy throws.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &image.width, &image.height, &channels, 3), stbi_image_free);
    if (!pixels) throw std::runtime_error(fmt::format("{}: can't read it", file));
    image.rgb.assign(pixels.get(), pixels.get() + 3 * image.width * image.height);
    return image;
}

Image cropped(const Image& image, const std::vector<int>& box) {
    // Empty means that --crop was not given; otherwise the option parser has made sure of four
    // numbers.
    if (box.empty()) return image;
    const int left = std::clamp(box[0], 0, image.width);
    const int top = std::clamp(box[1], 0, image.height);
    // Cuts the box off at the right and bottom edges: a left of 90 and a width of 20 on a picture
    // 100 wide leave 10 columns.
    Image result{std::min(box[2], image.width - left), std::min(box[3], image.height - top), {}};
    for (int y = 0; y < result.height; ++y) {
        const auto row = image.rgb.begin() + 3 * ((top + y) * image.width + left);
        result.rgb.insert(result.rgb.end(), row, row + 3 * result.width);
    }
    return result;
}

// Keeps every n-th pixel: a window picture at scale n becomes one pixel per game pixel.
Image shrunk(const Image& image, int n) {
    // Rounds down, so that the last sample stays inside: 10 columns at n = 3 give 3, taken from
    // columns 0, 3 and 6.
    Image result{image.width / n, image.height / n, {}};
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const auto pixel = image.rgb.begin() + 3 * (n * y * image.width + n * x);
            result.rgb.insert(result.rgb.end(), pixel, pixel + 3);
        }
    }
    return result;
}

void simulate(Image& image, art::Vision vision) {
    // Each distinct colour goes through art::seen once per picture; further pixels of that colour
    // take the stored answer.
    std::map<std::uint32_t, Color> cache;
    for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
        const Color color{image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
        const std::uint32_t key = color.r << 16 | color.g << 8 | color.b;
        auto [it, fresh] = cache.try_emplace(key);
        if (fresh) it->second = art::seen(color, vision);
        image.rgb[i] = it->second.r;
        image.rgb[i + 1] = it->second.g;
        image.rgb[i + 2] = it->second.b;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string output;
    std::string vision_name = "normal";
    int gap = 4;
    std::vector<int> crop;
    int shrink = 1;

    CLI::App app("Lays PNG pictures side by side, in one row.");
    app.add_option("pictures", files, "PNG files, left to right")->required();
    app.add_option("-o,--output", output, "PNG file to write")->required();
    app.add_option("--vision", vision_name, "normal, deuteranopia or protanopia")
        ->check(CLI::IsMember({"normal", "deuteranopia", "protanopia"}))
        ->capture_default_str();
    app.add_option("--gap", gap, "Grey pixels between pictures")->check(CLI::Range(0, 64))->capture_default_str();
    app.add_option("--crop", crop, "Keep only LEFT TOP WIDTH HEIGHT of each picture")->expected(4);
    app.add_option("--shrink", shrink, "Keep every n-th pixel, after the crop")->check(CLI::Range(1, 16));
    // Returns from main by itself on bad arguments and after --help.
    CLI11_PARSE(app, argc, argv);

    art::Vision vision = art::Vision::normal;
    for (art::Vision each : art::visions) {
        if (art::name_of(each) == vision_name) vision = each;
    }
    try {
        std::vector<Image> images;
        // The crop comes first, so its box is in the file's own pixels: a width of 64 with
        // --shrink 4 ends as 16 columns.
        for (const std::string& file : files) images.push_back(shrunk(cropped(load(file), crop), shrink));
        // One gap fewer than pictures: three pictures with a gap of 4 need 8 columns. The count is
        // at least one, as the option is required.
        int width = gap * (static_cast<int>(images.size()) - 1);
        int height = 0;
        for (const Image& image : images) {
            width += image.width;
            height = std::max(height, image.height);
        }
        // The page starts out grey, and whatever no picture covers stays so: the gaps and the
        // space below shorter pictures.
        std::vector<unsigned char> page(3 * width * height, 128);
        int left = 0;
        for (Image& image : images) {
            // Done on the pictures and not on the page, so the grey between them is the same for
            // each vision.
            simulate(image, vision);
            for (int y = 0; y < image.height; ++y) {
                // Copied row by row, because rows lie image.width pixels apart in the picture but
                // `width` pixels apart on the page.
                std::copy_n(&image.rgb[3 * y * image.width], 3 * image.width, &page[3 * (y * width + left)]);
            }
            left += image.width + gap;
        }
        // The last argument is the length of a page row in bytes. stb reports failure by returning
        // 0, which becomes an exception so that it ends in the same message and exit code as a
        // failed load.
        if (stbi_write_png(output.c_str(), width, height, 3, page.data(), 3 * width) == 0) {
            throw std::runtime_error(fmt::format("{}: can't write it", output));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
