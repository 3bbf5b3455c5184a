/*
 * Draws the strip of level markers, with the shown floor in the middle and its neighbours to the
 * sides. The floor comes from `progress.level_id` but the highlight from `select_pos`, so on a
 * move to another floor the highlight is already on the neighbour while the strip scrolls towards
 * it. When the panel turns round, the new floor takes the middle and the scroll changes sign,
 * which carries the movement on.
 */
#include "flow/levelselect/level_strip.h"

#include "art/flow/panels.h"
#include "core/boss_data.h"
#include "core/platform.h"
#include "core/rooms.h"
#include "engine/draw.h"
#include "flow/levelselect/level_unlocks.h"
#include "flow/result_panel.h"

namespace {

constexpr double strip_y = 24;
constexpr double marker_spacing = 9;
constexpr double floor_gap = 35;
// From the middle of one floor to the middle of the next: were there 5 levels to a floor, 9 * 4 +
// 35 = 71.
constexpr double floor_spacing = marker_spacing * (levels_per_floor - 1) + floor_gap;
constexpr double pips_drop = 7;
// Drawn with a `yscale` of -1 the sprites extend upwards from here, which puts a mirrored strip
// along the bottom edge. It is left out when the touch buttons are shown.
constexpr Vec mirror_corner{0, level_height + 8};

void draw_marker(int level, Vec at, bool selected) {
    const bool open = level_is_open(level);
    const Color color = selected ? key_color_prim : open ? key_color_scnd : key_color_dark;
    draw_sprite(open ? s_levellist_marker : s_levellist_marker_locked, 0, at, {.color = color});
}

void draw_pips(int stars, Vec centre) {
    draw_rectangle(centre - Vec{3, 1}, centre + Vec{3, 1}, key_color_base);
    for (int star = 0; star < max_stars; ++star) {
        // The first three pips fall at -2, 0 and 2, within the backing that reaches 3 to either
        // side.
        const Vec pip = centre + Vec{2.0 * (star - 1), 0};
        draw_rectangle(pip, pip, star < stars ? key_color_scnd : key_color_dark);
    }
}

void draw_floor(int floor, Vec centre, int select_pos, bool with_stars) {
    constexpr int middle = levels_per_floor / 2;
    for (int i = 0; i < levels_per_floor; ++i) {
        const int level = first_level_of_floor(floor) + i;
        const Vec at = centre + Vec{marker_spacing * (i - middle), 0};
        draw_marker(level, at, level == select_pos);
        if (with_stars && level_is_open(level)) draw_pips(recorded_stars(level), at + Vec{0, pips_drop});
    }
}

}  // namespace

void draw_level_strip(int select_pos, double scroll) {
    draw_sprite(s_levellist_back, 0, {});
    draw_screen_title("-level select-");
    if (!platform.show_virtual_button) {
        draw_sprite(s_levellist_back, 0, mirror_corner, {.yscale = -1});
        draw_sprite(s_levellist_frame, 0, mirror_corner, {.yscale = -1});
    }

    const int shown_floor = floor_of(progress.level_id);
    const Vec centre{level_width / 2 + scroll, strip_y};
    draw_floor(shown_floor, centre, select_pos, true);
    for (const int side : {-1, 1}) {
        const int floor = shown_floor + side;
        // The first and last floors have a neighbour on one side only, and get no arrow on the
        // other.
        if (floor < 1 || floor > floor_count) continue;
        const Vec offset{floor_spacing * side, 0};
        draw_floor(floor, centre + offset, select_pos, false);
        draw_sprite(s_gui_arrow_small, 0, centre + offset * 0.5, {.xscale = 1.0 * side, .color = key_color_dark});
    }
    // Comes last, so that the markers scroll beneath the frame.
    draw_sprite(s_levellist_frame, 0, {});
}
