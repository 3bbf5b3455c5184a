#include "tools/harness/bot/games.h"

#include "bosses/alchemist/alchemist.h"
#include "bosses/alchemist/flasks.h"
#include "bosses/darkalex/darkalex.h"
#include "bosses/darkalex/shots.h"
#include "bosses/tennis/tennis.h"
#include "bosses/ufocat/ufocat.h"
#include "combat/drops.h"
#include "combat/player.h"
#include "combat/shield.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/progress.h"
#include "tools/harness/bot/planet.h"
#include "tools/harness/bot/route.h"

namespace {

// The last level's duel. A gap is how far his shot still is above the player.
constexpr int winning_stake = 13;  // captures
constexpr double turning_gap = 62;
constexpr double answering_gap = 45;
constexpr double last_gap = 22;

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

// Lures him to one side and catches his shot from the other, so that his answer misses.
Buttons cash_in(const Instance& stake, double gap) {
    const double side = stake.x < level_width / 2 ? 1 : -1;
    if (gap > turning_gap) return {towards(stake.x + 40 * side)};
    const double offset = (stake.x - player().x) * side;
    return {towards(stake.x - 10 * side), offset > 9 || (gap < last_gap && offset > -12)};
}

// The newer shot takes the older, so each answer adds to the stake. A rally is worth opening only with a full gauge.
std::optional<Buttons> play_duel() {
    if (!battle.can_afford_shot()) return {};
    const o_player_arrow* own = first<o_player_arrow>();
    for (const o_darkalex_projectile0& shot : each<o_darkalex_projectile0>()) {
        const double gap = player().y - shot.y;
        if (gap < 12 || (shot.num == 1 && battle.power_fill() < 1)) continue;
        if (shot.num >= winning_stake) return cash_in(shot, gap);
        return Buttons{towards(shot.x), !own && gap < answering_gap && std::abs(shot.x - player().x) < 8};
    }
    if (own && own->num >= winning_stake - 1) return Buttons{towards(own->x + (own->x < level_width / 2 ? 32 : -32))};
    if (own || battle.power_fill() < 1) return {};
    return Buttons{towards(battle.boss_obj->x)};
}

bool barrage_has_arrived(const o_ufocat& cat) {
    return cat.state == ufocat_state_barrage && cat.state_count > 25;
}

// A shot clears its own lane through the barrage, and nothing else in this fight makes a long chain.
std::optional<Buttons> meet_barrage(const o_ufocat& cat) {
    // The planet can't walk into a column, so it takes its chances as they pass by, like any other shot.
    if (cat.state != ufocat_state_barrage || !battle.can_afford_shot() || progress.chara_id == chara_earth) return {};
    bool clear = barrage_has_arrived(cat) && !first<o_player_arrow>();
    for (const o_player_shield1& shield : each<o_player_shield1>()) {
        const Vec passing = along(shield.circular_dir + 8, shield.circular_length);
        if (passing.y < 0 && std::abs(passing.x) < 16) clear = false;
    }
    // Shields would swallow the shots, so it lets their drops bounce away.
    for (const o_drop_shield& drop : each<o_drop_shield>()) {
        if (drop.y > 145 && std::abs(drop.x - player().x) < 26) return {};
    }
    return Buttons{towards(cat.x), clear};
}

// Only his own bombs hurt him much, so it waits under each one and catches it as soon as it falls.
std::optional<Buttons> return_bomb(const o_alchemist& doctor) {
    const o_alchemist_projectile4* bomb = first<o_alchemist_projectile4>();
    if (!bomb || !bomb->is_hostile() || !battle.can_afford_shot() || bomb->y > 160) return {};
    const double landing_x = bomb->orig.x + bomb->change_x;
    const double x = landing_x + std::clamp(doctor.x - landing_x, -8.0, 8.0);
    return Buttons{towards(x), bomb->y > bomb->orig.y && std::abs(x - player().x) < 4 && !first<o_player_arrow>()};
}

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

}  // namespace

Buttons play_tennis(const TennisBall* ball, double side_step) {
    if (!ball || ball->whichball == whichball_player || ball->unit_vector.y <= 0) return {towards(level_width / 2)};

    const double contact_y = fences() ? 158 : 150;
    const double frames = std::max(0.0, contact_y - ball->y) / (ball->unit_vector.y * ball->move_speed);
    const double x = off_the_walls(ball->x + ball->unit_vector.x * ball->move_speed * frames);
    return {towards(x + (x < level_width / 2 ? -side_step : side_step)),
            ball->is_hostile() && frames < (fences() ? 1 : 5) && !first<o_player_arrow>()};
}

std::optional<Buttons> play_mini_game(const Field& field) {
    if (const o_tennis* avocado = first<o_tennis>()) {
        if (progress.chara_id == chara_earth) return play_tennis_as_planet(avocado->inst_ball.get(), field);
        return play_tennis(avocado->inst_ball.get(), fences() ? 12 : 5);
    }
    if (const o_alchemist* doctor = first<o_alchemist>()) return return_bomb(*doctor);
    if (const o_ufocat* cat = first<o_ufocat>()) return meet_barrage(*cat);
    return first<o_darkalex>() ? play_duel() : std::nullopt;
}

std::optional<double> barrage_worth(double x, double delay) {
    constexpr double columns = 5;
    constexpr double lane = 8;           // about which the rows scatter
    constexpr double last_useful = 190;  // frames into the barrage
    const o_ufocat* cat = first<o_ufocat>();
    if (!cat || cat->state != ufocat_state_barrage || cat->state_count + delay > last_useful) return {};
    const double spacing = level_width / 10;
    const double offset = std::fmod(x - level_width / 2 + spacing * (columns + 0.5), spacing) - spacing / 2;
    const bool inside = std::abs(x - level_width / 2) < spacing * (columns / 2);
    return inside ? std::max(0.0, 1 - std::abs(offset) / lane) * 100 : 0;
}

bool saving_power() {
    if (const o_alchemist* doctor = first<o_alchemist>()) {
        return doctor->state == alchemist_state_bombs && battle.forcus_point < 2 * battle.shot_cost;
    }
    if (const o_ufocat* cat = first<o_ufocat>()) {
        return cat->state >= ufocat_state_stunned && !barrage_has_arrived(*cat);
    }
    return first<o_darkalex>() != nullptr;
}
