#pragma once

// Turns the keyboard and the gamepad into the input flags.
class InputMapper {
public:
    // Assigns every flag.
    void map_devices();

private:
    void map_stick();

    // Both directions of an axis share a latch, so that one push gives one press.
    bool haxisPressed = false;
    bool vaxisPressed = false;
};
