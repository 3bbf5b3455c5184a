#pragma once

// What the player asks for this frame, whatever the device. The clock object writes every flag at the start of the
// frame, and the touch buttons raise theirs after it.
struct InputFlags {
    bool is_dpad_left = false;
    bool is_dpad_right = false;
    bool is_dpad_up = false;
    bool is_dpad_down = false;
    bool is_dpad_left_pressed = false;
    bool is_dpad_right_pressed = false;
    bool is_dpad_up_pressed = false;
    bool is_dpad_down_pressed = false;
    bool is_start_pressed = false;
    bool is_select = false;
    bool is_select_pressed = false;
    bool is_select_released = false;
    bool is_A = false;
    bool is_D = false;
    int gp = -1;  // the gamepad slot in use
};

inline InputFlags input;
