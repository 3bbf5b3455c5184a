#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/backend/quad_batch.h"
#include "engine/text.h"

// Lines of TrueType text on one texture. Each is rasterised at the very size it is shown at, and so stays crisp.
class TextCache {
public:
    // A line's place on the texture.
    struct Line {
        Vec corner;
        Vec size;
    };

    // The batch is flushed before lines that it may still refer to are painted over.
    TextCache(std::filesystem::path font_folder, QuadBatch& quads);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // These throw if the font can't be read.
    Line line(const ScreenFont& font, Vec scale, std::string_view text);
    int line_height(const ScreenFont& font, Vec scale);
    int line_width(const ScreenFont& font, std::string_view text);

    const Texture& texture() const { return page; }

private:
    using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    TTF_Font* face(const ScreenFont& font, Vec scale);
    Line store(SDL_Surface& glyphs, bool smooth);

    std::filesystem::path folder;
    QuadBatch& batch;
    Texture page;
    // By file, the em's width and height in 72nds of a pixel, and the rest of its look, which its lines are cached by.
    std::map<std::tuple<std::string, long, long, bool, int, bool>, Face> faces;
    std::map<std::pair<TTF_Font*, std::string>, Line> lines;
    SDL_Rect shelf{};  // the filled part of the row being filled
};
