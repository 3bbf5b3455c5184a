#pragma once

#include "core/clock.h"
#include "engine/instance.h"

// Amplitudes in pixels, which gameplay writes and the camera lets die away.
struct Shake {
    double shakex = 0;
    double shakey = 0;
    double ui_shakex = 0;  // for banners: acts even while `shake_enable` is off
    double ui_shakey = 0;
    bool shake_enable = true;

    void set(double x, double y) { shakex = x, shakey = y; }
    void add(double x, double y) { shakex += x, shakey += y; }
};

inline Shake shake;

// Keeps the view centred on the field, give or take the shake.
class game_camera : public Instance {
public:
    void create() override;
    void end_step() override;

    Vec jitter;  // of this frame, in whole pixels

private:
    double attenuation_count = 0;
    Countdown shake_count;
};

// Zero in a room without a camera.
inline Vec camera_jitter() {
    const game_camera* camera = first<game_camera>();
    return camera ? camera->jitter : Vec{};
}
