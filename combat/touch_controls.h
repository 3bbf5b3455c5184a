#pragma once

#include "core/input_flags.h"
#include "engine/instance.h"

// A picture at the bottom of the screen, shown only on mobile.
class TouchWidget : public Instance {
public:
    void draw() override;

protected:
    void set_up(Sprite look, Vec shift);

    // Whether a finger came down on it in this frame, and whether one is on it now.
    bool mouse_sprite_check_pressed() const;
    bool mouse_sprite_check() const;
};

// Raises the same flags as the keyboard, and repeats its press every half second while held.
class DpadButton : public TouchWidget {
protected:
    void poll(bool& held, bool& pressed);

private:
    double counter = 0;
};

class hud_dpad_left : public DpadButton {
public:
    void create() override;
    void begin_step() override { poll(input.is_dpad_left, input.is_dpad_left_pressed); }
};

class hud_dpad_right : public DpadButton {
public:
    void create() override;
    void begin_step() override { poll(input.is_dpad_right, input.is_dpad_right_pressed); }
};

class hud_shotbutton : public TouchWidget {
public:
    void create() override;
    void begin_step() override;
};

// Leans the way the player steers.
class hud_joystick : public TouchWidget {
public:
    void create() override;
    void step() override;
};

// A reticle ahead of the player, along `aiming_dir`.
class hud_sight : public Instance {
public:
    void create() override;
    void step() override;
};

// Every room after start-up has them, so that its menus can be worked by touch.
void place_touch_buttons();
