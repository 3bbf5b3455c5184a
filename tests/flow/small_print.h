#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/fonts.h"
#include "engine/draw_list.h"

// The last frame's lines in the small sprite font, as a player reads them: each row of glyphs from left to right, with
// a blank for every empty cell between two glyphs. Texts that share a row are read as one line.
inline std::vector<std::string> small_print() {
    const SpriteFont& font = fo_velvetdrop_small;
    const std::span<const SpriteFrame> frames = font.glyphs->frames;
    std::vector<std::string> characters;
    for (std::string_view rest = font.characters; !rest.empty();) characters.emplace_back(take_character(rest));

    std::map<float, std::vector<std::pair<float, std::size_t>>> rows;  // by y: each glyph's x and index
    for (const DrawCommand& command : draw_list.commands) {
        const auto* sprite = std::get_if<SpriteDraw>(&command);
        if (!sprite || sprite->picture < frames.data() || sprite->picture >= frames.data() + frames.size()) continue;
        rows[sprite->y].emplace_back(sprite->x, sprite->picture - frames.data());
    }

    const double cell = font.glyphs->width + font.spacing;
    std::vector<std::string> lines;
    for (auto& [y, glyphs] : rows) {
        std::ranges::sort(glyphs);
        std::string line = characters.at(glyphs.front().second);
        for (std::size_t i = 1; i < glyphs.size(); ++i) {
            const long blanks = std::lround((glyphs[i].first - glyphs[i - 1].first) / cell) - 1;
            line.append(std::max(blanks, 0L), ' ');
            line += characters.at(glyphs[i].second);
        }
        lines.push_back(line);
    }
    return lines;
}
