#pragma once

#include <array>
#include <cstddef>

#include "engine/numbers.h"

// By position on the keyboard, named as on a US layout.
enum class Key { left, right, up, down, w, a, s, d, z, x, c, space, escape, count };

// face1 is the bottom button, face2 the right one.
enum class PadButton { left, right, up, down, face1, face2, face3, face4, start, count };

// A press and a release inside one frame leave `held` false and both edges true.
struct Button {
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame

    void set(bool down) {
        if (down != held) (down ? pressed : released) = true;
        held = down;
    }
};

struct Gamepad {
    bool connected = false;
    std::array<Button, static_cast<std::size_t>(PadButton::count)> buttons;
    Vec stick;  // the left one, -1 to 1, y growing downward

    Button& operator[](PadButton button) { return buttons[static_cast<std::size_t>(button)]; }
};

struct Touch {
    Button contact;
    Vec position;  // in window pixels; see `window_to_room`
};

// The input devices as they stand this frame. The backend, or a harness, writes them between frames.
struct Devices {
    std::array<Button, static_cast<std::size_t>(Key::count)> keys;
    std::array<Gamepad, 5> pads;  // slots 0 and 4 are used
    std::array<Touch, 4> touches;
    Touch mouse;  // with its left button

    Button& operator[](Key key) { return keys[static_cast<std::size_t>(key)]; }

    // For when the window loses focus.
    void release_all();
    void forget_edges();
};

inline Devices devices;
