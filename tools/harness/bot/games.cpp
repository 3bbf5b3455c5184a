#include "tools/harness/bot/games.h"

#include "bosses/tennis/tennis.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/progress.h"
#include "tools/harness/bot/route.h"

namespace {

int towards(double x) {
    const double gap = x - resting_x();
    return std::abs(gap) > 1 ? static_cast<int>(sign(gap)) : 0;
}

double off_the_walls(double x) {
    return x < 4 ? 8 - x : x > 140 ? 280 - x : x;
}

bool fences() {
    return progress.chara_id == chara_king && !battle.can_afford_shot();
}

}  // namespace

Buttons play_tennis(const TennisBall* ball, double side_step) {
    if (!ball || ball->whichball == whichball_player || ball->unit_vector.y <= 0) return {towards(level_width / 2)};

    const double contact_y = fences() ? 158 : 150;
    const double frames = std::max(0.0, contact_y - ball->y) / (ball->unit_vector.y * ball->move_speed);
    const double x = off_the_walls(ball->x + ball->unit_vector.x * ball->move_speed * frames);
    return {towards(x + (x < level_width / 2 ? -side_step : side_step)),
            ball->is_hostile() && frames < (fences() ? 1 : 5) && !first<o_player_arrow>()};
}

std::optional<Buttons> play_mini_game() {
    if (const o_tennis* avocado = first<o_tennis>()) return play_tennis(avocado->inst_ball.get(), fences() ? 12 : 7);
    return {};
}
