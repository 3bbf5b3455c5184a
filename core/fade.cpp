/*
 * Draws three kinds of wipe, each driven by the state that its owner writes. Setting a revealing
 * or covering state starts the movement, and the wipe itself moves on to the shown state when a
 * reveal is over. `just_switched` lets a wipe restart its own progress on a change, whoever made
 * it.
 */
#include "core/fade.h"

#include <utility>

#include "art/core.h"
#include "core/clock.h"
#include "core/easing.h"
#include "core/palette.h"
#include "core/settings.h"
#include "core/window.h"
#include "engine/draw.h"

namespace {

constexpr double slide_frames = 15;
constexpr double crt_margin = 20;  // in CRT mode the cover shakes with the room

// Covers the field between two heights, or from the field's own top or bottom where none is given.
void cover(std::optional<double> top, std::optional<double> bottom) {
    // CRT mode draws in room coordinates with a margin, otherwise the cover is placed on the GUI
    // and skipped when its top is not above its bottom.
    if (settings.crt_enabled) {
        // The palette pass is still to come, and would take the palette's own colour for a blend of key colours.
        draw_rectangle({-crt_margin, top.value_or(-crt_margin)},
                       {level_width + crt_margin, bottom.value_or(level_height + crt_margin)}, key_color_base);
    } else if (top.value_or(0) < bottom.value_or(level_height)) {
        draw_rectangle(room_to_gui({0, top.value_or(0)}),
                       room_to_gui({level_width, bottom.value_or(level_height)}) - Vec{1, 1},
                       palettes.color_palette->base);
    }
}

}  // namespace

// Asking uses up the answer, so call it once a step. A state that changes and changes back between
// two calls goes unnoticed.
bool Wipe::just_switched() {
    return std::exchange(state_prev, state) != state;
}

// Of the two handlers one draws and the other does nothing, so the count advances once a frame.
void hud_pixel_fade::draw_end() {
    if (settings.crt_enabled) slide_and_draw();
}

void hud_pixel_fade::draw_gui_end() {
    if (!settings.crt_enabled) slide_and_draw();
}

void hud_pixel_fade::slide_and_draw() {
    if (just_switched()) fade_count = 0;
    // Taken before drawing, so the end position is drawn once before the state moves on. Steps of
    // one frame draw times 0 to 15, sixteen pictures in all.
    const bool finished = at_least(fade_count, slide_frames);
    // The easing does not clamp, so a long frame must not carry the time past the end.
    const double time = std::min(fade_count, slide_frames);

    switch (state) {
        case pixel_fade_covered: cover({}, {}); return;
        case pixel_fade_revealing:
            // The lower edge runs from the field's bottom to -1, just clear of its top.
            cover({}, ease_out_quint(time, level_height, -level_height - 1, slide_frames));
            if (finished) state = pixel_fade_shown;
            break;
        case pixel_fade_covering:
            cover(ease_in_quint(time, level_height + 1, -level_height - 1, slide_frames), {});
            if (finished) state = pixel_fade_covered;
            break;
        case pixel_fade_shown:
        case pixel_fade_idle: return;
    }
    fade_count += time_delta_true();
}

void hud_pixel_fade1::create() {
    sprite = s_pixel_fade;
    frame = last_frame();
    // Stops the sprite's own animation, as `begin_step` picks the frame.
    animation_speed = 0;
}

void hud_pixel_fade1::begin_step() {
    if (state == pixel_fade_revealing) {
        // Uses scaled time, so the picture stands still while the game is paused.
        frame = std::max(frame - time_delta(), 0.0);
        if (below(frame, 1)) state = pixel_fade_shown;
    } else if (state == pixel_fade_covering) {
        frame = std::min<double>(frame + time_delta(), last_frame());
    }
    alpha = state == pixel_fade_shown ? 0 : 1;
}

void hud_pixel_fade2::begin_step() {
    if (just_switched()) remaining = 1;
    if (state == pixel_fade_revealing || state == pixel_fade_covering) {
        // Shrinks by a fifth a step whatever the step's length, and falls below 0.01 after 21
        // steps.
        remaining *= 0.8;
        if (remaining < 0.01) state = state == pixel_fade_revealing ? pixel_fade_shown : pixel_fade_covered;
    }

    switch (state) {
        case pixel_fade_covered: left_edge = 0; break;
        // Starts from 0 and leaves to the left. Once shown, the cover waits beyond the right edge,
        // where covering begins.
        case pixel_fade_revealing: left_edge = (level_width + 3) * (remaining - 1); break;
        case pixel_fade_covering: left_edge = (level_width + 1) * remaining - 1; break;
        case pixel_fade_shown:
        case pixel_fade_idle: left_edge = level_width + 1; break;
    }
}

void hud_pixel_fade2::draw() {
    draw_rectangle({left_edge, 0}, {left_edge + level_width, level_height}, key_color_dark);
}
