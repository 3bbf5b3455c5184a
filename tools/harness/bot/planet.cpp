#include "tools/harness/bot/planet.h"

#include <numbers>

#include "combat/player.h"
#include "core/rooms.h"

namespace {

constexpr double swing = level_width / 2 - 10;
constexpr double swing_per_frame = 1.5;  // degrees

constexpr double missile_height = 16;
constexpr double missile_hang = 16;  // frames

}  // namespace

double planet_x_after(const Field& field, double frames) {
    const double sine = std::clamp((player().x - level_width / 2) / swing, -1.0, 1.0);
    const double phase = std::asin(sine) * 180 / std::numbers::pi;
    const double now = field.player_velocity.x < 0 ? 180 - phase : phase;
    return level_width / 2 + swing * sin_deg(now + swing_per_frame * frames);
}

Vec missile_after(const Field& field, double delay, double flown) {
    const double climbed = std::max(0.0, flown - missile_hang);
    return {planet_x_after(field, delay + 1), player().y - missile_height - 0.1 * climbed * (climbed + 1)};
}
