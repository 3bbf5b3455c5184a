#include "engine/backend/text_cache.h"

#include <fmt/core.h>

#include <span>
#include <stdexcept>

namespace {

constexpr int page_size = 2048;
constexpr int points_per_inch = 72;

}  // namespace

TextCache::TextCache(std::filesystem::path font_folder, QuadBatch& quads)
    : folder(std::move(font_folder)), batch(quads), page(page_size, page_size, GL_RED) {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot draw text: {}", TTF_GetError()));
}

TextCache::~TextCache() {
    faces.clear();
    TTF_Quit();
}

TTF_Font* TextCache::face(const ScreenFont& font, Vec scale) {
    // Point sizes are whole numbers, so a fractional size is had as one point at a high resolution.
    const auto resolution = [&](double factor) {
        return std::max(std::lround(font.size * std::abs(factor) * points_per_inch), long{points_per_inch});
    };
    const std::tuple key{std::string(font.file), resolution(scale.x), resolution(scale.y), font.smooth};
    if (const auto found = faces.find(key); found != faces.end()) return found->second.get();

    const std::filesystem::path file = folder / font.file;
    Face opened(TTF_OpenFontDPI(file.c_str(), 1, std::get<1>(key), std::get<2>(key)), TTF_CloseFont);
    if (!opened) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), TTF_GetError()));
    TTF_SetFontHinting(opened.get(), font.smooth ? TTF_HINTING_LIGHT : TTF_HINTING_MONO);
    return faces.emplace(key, std::move(opened)).first->second.get();
}

int TextCache::line_height(const ScreenFont& font, Vec scale) {
    return TTF_FontHeight(face(font, scale));
}

int TextCache::line_width(const ScreenFont& font, std::string_view text) {
    int width = 0;
    TTF_SizeUTF8(face(font, {1, 1}), std::string(text).c_str(), &width, nullptr);
    return width;
}

TextCache::Line TextCache::line(const ScreenFont& font, Vec scale, std::string_view text) {
    const std::pair key{face(font, scale), std::string(text)};
    if (const auto found = lines.find(key); found != lines.end()) return found->second;

    constexpr SDL_Color ink{255, 255, 255, 255};
    constexpr SDL_Color paper{0, 0, 0, 255};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> glyphs(
        font.smooth ? TTF_RenderUTF8_Shaded(key.first, key.second.c_str(), ink, paper)
                    : TTF_RenderUTF8_Solid(key.first, key.second.c_str(), ink),
        SDL_FreeSurface);
    const Line stored = glyphs ? store(*glyphs, font.smooth) : Line{};
    lines.emplace(key, stored);
    return stored;
}

// The surface has a byte for each pixel: its coverage if smooth, or else 0 or 1.
TextCache::Line TextCache::store(SDL_Surface& glyphs, bool smooth) {
    const int width = std::min(glyphs.w, page_size);
    const int height = std::min(glyphs.h, page_size);
    if (shelf.w + width > page_size) shelf = {.y = shelf.y + shelf.h};
    if (shelf.y + height > page_size) {
        batch.flush();
        lines.clear();
        shelf = {};
    }

    const std::span pixels(static_cast<std::uint8_t*>(glyphs.pixels), static_cast<std::size_t>(glyphs.pitch) * height);
    if (!smooth) std::ranges::replace(pixels, 1, 255);
    page.bind(false);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, glyphs.pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.w, shelf.y, width, height, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

    const Line stored{vec_of(shelf.w, shelf.y), vec_of(width, height)};
    shelf.w += width;
    shelf.h = std::max(shelf.h, height);
    return stored;
}
