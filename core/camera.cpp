/*
 * Holds the view on its centre and adds a shake that dies away: each end step decays the shared
 * amplitudes, lets the UI pair replace the gameplay pair, then rolls this frame's offset.
 */
#include "core/camera.h"

#include "core/clock.h"
#include "core/rooms.h"
#include "core/window.h"
#include "engine/random.h"
#include "engine/surface.h"
#include "engine/world.h"

namespace {

constexpr double decay = 0.7;
constexpr double faintest = 0.02;

double roll(double amplitude) {
    return fx_rng.whole(-amplitude, amplitude);
}

}  // namespace

void game_camera::create() {
    shake = {};
    move_to({level_width / 2, level_height / 2});
    screen.view_size = geometry.game_size();
    screen.view_corner = position() - screen.view_size * 0.5;
}

void game_camera::end_step() {
    attenuation_count += time_delta();
    // Short steps add up until they make a whole frame, so steps of 0.5 decay once in two.
    const int decays = at_least(attenuation_count, 1) ? static_cast<int>(std::clamp(time_delta(), 1.0, 99.0)) : 0;
    attenuation_count -= decays;
    for (double* amplitude : {&shake.shakex, &shake.shakey, &shake.ui_shakex, &shake.ui_shakey}) {
        for (int i = 0; i < decays; ++i) *amplitude *= decay;
        if (*amplitude < faintest) *amplitude = 0;
    }

    // Comes before the UI copies, which would otherwise be zeroed too.
    if (current_room() == rm_main && !shake.shake_enable) shake.set(0, 0);
    if (shake.ui_shakex > 0) shake.shakex = shake.ui_shakex;
    if (shake.ui_shakey > 0) shake.shakey = shake.ui_shakey;

    // With a period of 1, full-frame steps roll on alternate frames and rest centred between.
    jitter = shake_count.every(1) ? Vec{roll(shake.shakex), roll(shake.shakey)} : Vec{};
    const Vec whole_size{std::floor(geometry.game_width), std::floor(geometry.game_height)};
    screen.view_corner = position() - whole_size * 0.5 + jitter;
}
