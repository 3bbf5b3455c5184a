#pragma once

#include "core/rooms.h"
#include "engine/numbers.h"

constexpr Vec horizontal_game_size{480, 270};

// The part of the world that the view shows, centred on the play field. Sizes need not be whole in full screen.
struct Geometry {
    double game_width = horizontal_game_size.x;
    double game_height = horizontal_game_size.y;

    Vec game_size() const { return {game_width, game_height}; }
    // The play field's corner within the view.
    Vec screen_topleft() const { return (game_size() - Vec{level_width, level_height}) * 0.5; }
    // The view's resting corner in the room.
    Vec game_topleft() const { return Vec{} - screen_topleft(); }
};

inline Geometry geometry;

// Applies the window mode, scale, shape and CRT mode. Replaces the camera, which ends any shake.
void change_window_size();

// Lowers a window's scale, for this run, to the largest up to the player's choice whose window fits on the display,
// and at least 1. The choice stays in `screen_pixel_size_saved`, which the save keeps. Does nothing in full screen.
void fit_window_scale();

// Where a point of the room lies on the GUI layer, shake aside.
Vec room_to_gui(Vec point);
