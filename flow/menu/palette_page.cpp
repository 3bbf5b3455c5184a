/*
 * Lets the player turn through the unlocked palettes, with two neighbours shown on either side of
 * the cursor. list_palettes must run before the other methods, and open then finds the palette in
 * use. A press applies the new palette at once, and confirming saves it and leaves, so there is no
 * way here to cancel back to the old one.
 */
#include <algorithm>

#include "art/flow/panels.h"
#include "audio/sounds.h"
#include "core/character_data.h"
#include "core/clock.h"
#include "core/input_flags.h"
#include "core/palette.h"
#include "core/save.h"
#include "core/settings.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "flow/lettering.h"
#include "flow/menu/page.h"
#include "flow/menu/sub_pages.h"

namespace {

constexpr Vec cursor_row_offset{-24, 100};
constexpr Vec row_step{row_indent, 10};
constexpr int rows_each_side = 2;
constexpr double glide_frames = 5;
constexpr double upper_shadow_y = 82;
constexpr double lower_shadow_y = 119;
constexpr Vec preview_offset{0, 53};

// Stops at 0 instead of passing it: -3 with a step of 5 gives 0, not 2.
double toward_zero(double value, double step) {
    return sign(value) * std::max(0.0, std::abs(value) - step);
}

}  // namespace

void PalettePage::list_palettes() {
    palette_items_id.clear();
    for (int id = 0; id < palette_count; ++id) {
        // Palette 0 is listed whatever the progress, so the list is not empty and wrapping by its
        // size is sound.
        if (id == 0 || progress.palette_progress[id]) palette_items_id.push_back(id);
    }
}

void PalettePage::open() {
    const auto listed = std::ranges::find(palette_items_id, settings.palette_pos);
    // A palette that isn't listed puts the cursor on row 0, without changing the setting.
    cursor = listed == palette_items_id.end() ? 0 : static_cast<int>(listed - palette_items_id.begin());
    glide = {};
}

int PalettePage::palette_at(int rows_from_cursor) const {
    // With three palettes and the cursor at 0, one row up gives index 2. With fewer than five,
    // some show twice.
    return palette_items_id[static_cast<int>(wrap(cursor + rows_from_cursor, palette_items_id.size()))];
}

PausePage PalettePage::step() {
    const Vec glide_step = row_step * (time_delta_true() / glide_frames);
    glide = {toward_zero(glide.x, glide_step.x), toward_zero(glide.y, glide_step.y)};

    if (const int direction = pressed_direction()) {
        cursor = static_cast<int>(wrap(cursor + direction, palette_items_id.size()));
        // The setting goes first, as change_color_palette takes no argument to tell it the choice.
        settings.palette_pos = palette_at(0);
        change_color_palette();
        // The list has already moved by one, so a full row of offset draws it where it was. It
        // then slides home in five frames, by (0.8, 2) per frame.
        glide = row_step * direction;
        play_sound(sd_select, 0);
    }
    if (!input.is_select_pressed) return pause_page_palette;
    save_game();
    return pause_page_main;
}

void PalettePage::draw(Vec anchor) {
    draw_page_title("palette title", anchor + page_title_offset);

    for (int row = -rows_each_side; row <= rows_each_side; ++row) {
        const std::string_view name = palette_list[palette_at(row)].name;
        const Vec at = anchor + cursor_row_offset + row_step * row + glide;
        if (row == 0) {
            draw_raised_text(name, at, key_color_prim, HAlign::left);
        } else {
            draw_small_text(name, at, key_color_dark, HAlign::left);
        }
    }
    draw_sprite(s_palette_list_shadow, 0, {0, anchor.y + upper_shadow_y}, {.color = key_color_base});
    draw_sprite(s_palette_list_shadow, 0, {0, anchor.y + lower_shadow_y}, {.yscale = -1, .color = key_color_base});

    const Sprite preview = character_data[chara_alex].sprite;
    draw_sprite(preview, palette_chara_spr_sub, anchor + preview_offset);
    // Drawing also advances the preview, which is why draw isn't const. A sprite of 10 fps at 60
    // frames per second moves on by 1/6 of a frame.
    palette_chara_spr_sub += preview->fps / frames_per_second * time_delta_true();
    palette_chara_spr_sub = wrap(palette_chara_spr_sub, preview->frame_count());
}
