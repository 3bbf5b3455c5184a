#include "engine/backend/text_cache.h"

#include <fmt/core.h>

#include <span>
#include <stdexcept>
#include <vector>

namespace {

constexpr int page_size = 2048;
constexpr int points_per_inch = 72;

using OwnedSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

OwnedSurface rendered(TTF_Font* face, const std::string& text, bool smooth) {
    constexpr SDL_Color ink{255, 255, 255, 255};
    constexpr SDL_Color paper{0, 0, 0, 255};
    return {
        smooth ? TTF_RenderUTF8_Shaded(face, text.c_str(), ink, paper) : TTF_RenderUTF8_Solid(face, text.c_str(), ink),
        SDL_FreeSurface};
}

// Both kinds of rendering, and the pictures made from them, have a byte to a pixel.
std::uint8_t* row_of(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}

int width_of(TTF_Font* face, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
    return width;
}

std::vector<std::string> characters_of(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) characters.emplace_back(take_character(text));
    return characters;
}

int tracking_of(const ScreenFont& font, Vec scale) {
    return static_cast<int>(std::lround(font.tracking * std::abs(scale.x)));
}

// Tracking keeps inked glyphs apart; a blank is apart already.
int space_before(const std::vector<std::string>& characters, std::size_t i, int tracking) {
    return i > 0 && characters[i - 1] != " " && characters[i] != " " ? tracking : 0;
}

// Character by character, copied row by row. The glyphs never overlap, since each begins where the one before it ends.
OwnedSurface rendered_tracked(TTF_Font* face, std::string_view text, bool smooth, int tracking) {
    const std::vector<std::string> characters = characters_of(text);
    if (characters.empty()) return {nullptr, SDL_FreeSurface};  // as an empty text renders
    std::vector<OwnedSurface> glyphs;
    std::vector<int> lefts;
    int width = 0;
    int height = TTF_FontHeight(face);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        OwnedSurface& glyph = glyphs.emplace_back(rendered(face, characters[i], smooth));
        if (!glyph) return {nullptr, SDL_FreeSurface};
        width += space_before(characters, i, tracking);
        lefts.push_back(width);
        width += glyph->w;
        height = std::max(height, glyph->h);
    }
    OwnedSurface line(SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8), SDL_FreeSurface);
    if (!line) return line;
    SDL_FillRect(line.get(), nullptr, 0);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const SDL_Surface& glyph = *glyphs[i];
        for (int y = 0; y < glyph.h; ++y) std::copy_n(row_of(glyph, y), glyph.w, row_of(*line, y) + lefts[i]);
    }
    return line;
}

// Each dot also inks the dots to its right and below it, as a pen of two by two would, except those that lie between
// two dots of the font across or down: its gaps of one dot stay open. The picture grows by a dot each way.
OwnedSurface emboldened(const SDL_Surface& glyphs) {
    OwnedSurface bold(SDL_CreateRGBSurfaceWithFormat(0, glyphs.w + 1, glyphs.h + 1, 8, SDL_PIXELFORMAT_INDEX8),
                      SDL_FreeSurface);
    if (!bold) return bold;
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < glyphs.w && y < glyphs.h && row_of(glyphs, y)[x] != 0;
    };
    for (int y = 0; y < bold->h; ++y) {
        std::uint8_t* row = row_of(*bold, y);
        for (int x = 0; x < bold->w; ++x) {
            const bool in_gap = (ink(x - 1, y) && ink(x + 1, y)) || (ink(x, y - 1) && ink(x, y + 1));
            const bool reached = ink(x - 1, y) || ink(x, y - 1) || ink(x - 1, y - 1);
            row[x] = ink(x, y) || (reached && !in_gap) ? 1 : 0;
        }
    }
    return bold;
}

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
    const std::tuple key{
        std::string(font.file), resolution(scale.x), resolution(scale.y), font.smooth, font.tracking, font.bold};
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
    TTF_Font* shape = face(font, {1, 1});
    if (font.tracking == 0) return width_of(shape, std::string(text));
    const std::vector<std::string> characters = characters_of(text);
    int width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        width += space_before(characters, i, font.tracking) + width_of(shape, characters[i]);
    }
    return width;
}

TextCache::Line TextCache::line(const ScreenFont& font, Vec scale, std::string_view text) {
    const std::pair key{face(font, scale), std::string(text)};
    if (const auto found = lines.find(key); found != lines.end()) return found->second;

    OwnedSurface glyphs = font.tracking == 0
                              ? rendered(key.first, key.second, font.smooth)
                              : rendered_tracked(key.first, key.second, font.smooth, tracking_of(font, scale));
    if (glyphs && font.bold && !font.smooth) glyphs = emboldened(*glyphs);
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
