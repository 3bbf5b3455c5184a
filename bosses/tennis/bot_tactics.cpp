#include "bosses/tennis/bot_tactics.h"

#include "bosses/tennis/tennis.h"
#include "combat/arena.h"
#include "combat/player.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/progress.h"
#include "tools/harness/bot/planet.h"
#include "tools/harness/bot/tactics.h"

namespace {

constexpr double ball_reach = 11;     // from the ball's middle to a missile's, where they touch
constexpr double frames_to_net = 38;  // of a missile's climb
constexpr double least_slant = 4;     // px from the missile's middle

// Where the ball would first touch a missile fired now: its offset from the missile.
std::optional<Vec> missile_meets(const TennisBall& ball, const Field& field) {
    for (double flown = 0; flown < frames_to_net; ++flown) {
        const Vec at = ball.position() + ball.unit_vector * (ball.move_speed * (flown + 1));
        const Vec offset = Vec{off_the_walls(at.x), at.y} - missile_after(field, 0, flown);
        if (std::abs(offset.x) < ball_reach && std::abs(offset.y) < ball_reach) return offset;
    }
    return {};
}

// The planet can't run to the ball, so it waits for the moment when a missile would meet the ball on its outer side,
// which sends the ball back across the field at a slant, as a walker's shot from beside the ball would.
Buttons play_tennis_as_planet(const TennisBall* ball, const Field& field) {
    if (!ball || !ball->is_hostile() || ball->whichball == whichball_player || first<o_player_arrow>() ||
        !battle.can_afford_shot()) {
        return {};
    }
    const auto offset = missile_meets(*ball, field);
    return {0, offset && std::abs(offset->x) >= least_slant && (offset->x > 0) == (ball->x < level_width / 2)};
}

class TennisTactics : public Tactics {
    std::optional<Buttons> play(const Field& field) const override {
        const o_tennis* avocado = first<o_tennis>();
        if (!avocado) return {};
        if (progress.chara_id == chara_earth) return play_tennis_as_planet(avocado->inst_ball.get(), field);
        return play_tennis(avocado->inst_ball.get(), fences() ? 12 : 5);
    }
};

const TennisTactics tactics;

}  // namespace

extern const Tactics& tennis_tactics;
const Tactics& tennis_tactics = tactics;

Buttons play_tennis(const TennisBall* ball, double side_step) {
    if (!ball || ball->whichball == whichball_player || ball->unit_vector.y <= 0) return {towards(level_width / 2)};

    const double contact_y = fences() ? 158 : 150;
    const double frames = std::max(0.0, contact_y - ball->y) / (ball->unit_vector.y * ball->move_speed);
    const double x = off_the_walls(ball->x + ball->unit_vector.x * ball->move_speed * frames);
    return {towards(x + (x < level_width / 2 ? -side_step : side_step)),
            ball->is_hostile() && frames < (fences() ? 1 : 5) && !first<o_player_arrow>()};
}
