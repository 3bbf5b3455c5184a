#pragma once

#include <memory>

// Brings the keyboard, the gamepads and the touch screen into `devices`. The pad that has been plugged in longest is
// in slot 0, and a second one in slot 4.
class InputPump {
public:
    // With `mouse_as_touch`, the left button and the pointer are touch 0.
    explicit InputPump(bool mouse_as_touch);
    InputPump(const InputPump&) = delete;
    InputPump& operator=(const InputPump&) = delete;
    ~InputPump();

    // Once before each frame. Returns false when the user asks to close the game.
    bool poll();

private:
    struct State;
    std::unique_ptr<State> state;
};
