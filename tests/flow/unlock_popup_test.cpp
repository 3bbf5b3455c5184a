#include "flow/unlock_popup.h"

#include <gtest/gtest.h>

#include "core/boss_data.h"
#include "core/fonts.h"
#include "core/layers.h"
#include "engine/draw_list.h"
#include "tools/harness/harness.h"

namespace {

// The rows of the field that each line of a pop-up inks in the last frame, its shadow and its raised copy alike, in
// the small sprite font. Outlines are left out: they are base, as the ground is.
struct Rows {
    double top, bottom;  // the bottom row is not inked
};

std::vector<Rows> inked_lines(const hud_draw_unlock& popup) {
    const auto frames = fo_velvetdrop_small.glyphs->frames;
    std::vector<std::pair<double, Rows>> glyphs;  // by the glyph's origin
    for (const DrawCommand& command : draw_list.commands) {
        const auto* glyph = std::get_if<SpriteDraw>(&command);
        if (!glyph || glyph->outline > 0 || glyph->picture < frames.data() ||
            glyph->picture >= frames.data() + frames.size()) {
            continue;
        }
        const double top = glyph->y + glyph->top;
        const bool below_title = top > popup.unlock_y - 20 && top < popup.unlock_y + 60;  // not the room's own
        if (below_title) glyphs.push_back({glyph->y, {top, top + glyph->picture->height}});
    }
    std::ranges::sort(glyphs, {}, [](const auto& glyph) { return glyph.first; });

    // A shadow lies 2 px below its raised copy, and a line lies 9 px or more below the one before.
    std::vector<Rows> lines;
    double line_origin = -1e9;
    for (const auto& [origin, rows] : glyphs) {
        if (origin - line_origin > 2) {
            lines.push_back(rows);
            line_origin = origin;
        }
        lines.back() = {std::min(lines.back().top, rows.top), std::max(lines.back().bottom, rows.bottom)};
    }
    return lines;
}

// A line's shadow hangs two rows below its letters and reads as its underline, as long as the next line keeps
// further from it than that: closer, the names seem to sit on each other.
TEST(UnlockPopup, ItsLinesKeepClearOfEachOthersShadows) {
    Harness game;
    game.boot();
    std::vector<std::string> new_floor;
    for (int level = 6; level <= 10; ++level) new_floor.emplace_back(boss_data[level].name);
    for (const std::vector<std::string>& names : {std::vector<std::string>{"slimy", "sugary"}, new_floor}) {
        SCOPED_TRACE(names.front());
        auto& popup = spawn<hud_draw_unlock>({}, layer::hud5);
        popup.unlock_palette_name = names;
        popup.shown = true;
        game.run(20);

        const std::vector<Rows> lines = inked_lines(popup);
        ASSERT_EQ(lines.size(), names.size());
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_GE(lines[i].top - lines[i - 1].bottom, 3) << names[i - 1] << " over " << names[i];
        }
        popup.destroy();
    }
}

}  // namespace
