/*
 * Applies one action to the buttons of all devices, so that releasing and forgetting edges cover
 * the same set.
 */
#include "engine/input.h"

namespace {

template <class Action>
void for_each_button(Devices& all, Action action) {
    for (Button& key : all.keys) action(key);
    for (Gamepad& pad : all.pads) std::ranges::for_each(pad.buttons, action);
    for (Touch& touch : all.touches) action(touch.contact);
    action(all.mouse.contact);
}

}  // namespace

// A button still held gets its `released` edge through `set`; one already up gets none.
void Devices::release_all() {
    for_each_button(*this, [](Button& button) { button.set(false); });
    for (Gamepad& pad : pads) pad.stick = {};
}

void Devices::forget_edges() {
    for_each_button(*this, [](Button& button) { button.pressed = button.released = false; });
}
