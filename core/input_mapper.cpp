/*
 * Merges keyboard, gamepad buttons and stick into the shared input flags once a frame. The pad
 * slot is chosen first, since the button lookups depend on it. The buttons then overwrite the
 * flags, and the stick comes after them because it can only raise a flag, never clear one.
 */
#include "core/input_mapper.h"

#include <utility>

#include "core/input_flags.h"
#include "core/platform.h"
#include "engine/input.h"

namespace {

constexpr int no_pad = -1;
constexpr int swapped_pad = 4;  // its driver has confirm and cancel the other way round

// On iOS every key reads as an empty button, so merging it with a pad button changes nothing.
Button key(Key which) {
    return platform.platform_id == platform_id_ios ? Button{} : devices[which];
}

Button pad(PadButton which) {
    return input.gp == no_pad ? Button{} : devices.pads[input.gp][which];
}

Button operator|(Button a, Button b) {
    return {a.held || b.held, a.pressed || b.pressed, a.released || b.released};
}

Button pad_confirm() {
    if (input.gp != swapped_pad) return pad(PadButton::face1);
    const Button button = pad(PadButton::face2);
    return {.held = button.held, .pressed = button.pressed};
}

void map(Button button, bool& held, bool& pressed) {
    held = button.held;
    pressed = button.pressed;
}

// The direction is held on each frame of a push, but `pressed` is raised only on the frame that
// sets the latch. It must not be cleared here, as a button may have raised it already.
void push(bool& latch, bool& held, bool& pressed) {
    held = true;
    if (!std::exchange(latch, true)) pressed = true;
}

}  // namespace

void InputMapper::map_devices() {
    // Slot 4 wins over slot 0 when both are connected.
    input.gp = devices.pads[swapped_pad].connected ? swapped_pad : devices.pads[0].connected ? 0 : no_pad;

    map(pad(PadButton::left) | key(Key::left) | key(Key::a), input.is_dpad_left, input.is_dpad_left_pressed);
    map(pad(PadButton::right) | key(Key::right) | key(Key::d), input.is_dpad_right, input.is_dpad_right_pressed);
    map(pad(PadButton::up) | key(Key::up) | key(Key::w), input.is_dpad_up, input.is_dpad_up_pressed);
    map(pad(PadButton::down) | key(Key::down) | key(Key::s), input.is_dpad_down, input.is_dpad_down_pressed);
    if (input.gp != no_pad) map_stick();

    const Button confirm = pad_confirm() | key(Key::z) | key(Key::space);
    map(confirm, input.is_select, input.is_select_pressed);
    input.is_select_released = confirm.released;
    input.is_start_pressed = (pad(PadButton::start) | key(Key::escape)).pressed;
    input.is_A = key(Key::a).held;
    input.is_D = key(Key::d).held;
}

// A diagonal counts mostly as sideways, the only way that the player moves.
void InputMapper::map_stick() {
    const auto [x, y] = devices.pads[input.gp].stick;

    // Back inside the dead zone the latch opens, so the next push counts as a new press.
    if (std::abs(x) <= 0.2 || std::abs(y) >= 0.8) {
        haxisPressed = false;
    } else if (x > 0) {
        push(haxisPressed, input.is_dpad_right, input.is_dpad_right_pressed);
    } else {
        push(haxisPressed, input.is_dpad_left, input.is_dpad_left_pressed);
    }

    // Sideways movement from 0.4 on blocks this axis: a stick at (0.5, 0.5) gives right alone,
    // while (0.3, 0.5) gives right and down.
    if (std::abs(y) <= 0.4 || std::abs(x) >= 0.4) {
        vaxisPressed = false;
    } else if (y > 0) {
        push(vaxisPressed, input.is_dpad_down, input.is_dpad_down_pressed);
    } else {
        push(vaxisPressed, input.is_dpad_up, input.is_dpad_up_pressed);
    }
}
