/*
 * Puts each question to the tactics in their order and takes the first answer, falling back on the
 * usual rules if none has one.
 */
#include "tools/harness/bot/games.h"

#include <cmath>

#include "combat/player.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/progress.h"
#include "tools/harness/bot/route.h"

namespace {

// The first answer of any of the tactics, or nothing.
template <class Question>
auto first_answer(Question ask) -> decltype(ask(*all_tactics().front())) {
    // An answer of false, or of an empty Opening, is still an answer and ends the search; only an
    // empty outer optional passes the question on.
    for (const Tactics* tactics : all_tactics()) {
        if (auto answer = ask(*tactics)) return answer;
    }
    return {};
}

}  // namespace

int towards(double x) {
    // Measured from where the player will come to rest, so that it lets go in time instead of
    // swaying about x.
    const double gap = x - resting_x();
    return std::abs(gap) > 1 ? static_cast<int>(sign(gap)) : 0;
}

double off_the_walls(double x) {
    // Mirrors a target near either edge back inwards: -6 becomes 14, and 150 becomes 130.
    return x < 4 ? 8 - x : x > 140 ? 280 - x : x;
}

bool fences() {
    return progress.chara_id == chara_king && !battle.can_afford_shot();
}

std::optional<Buttons> play_mini_game(const Field& field) {
    return first_answer([&](const Tactics& tactics) { return tactics.play(field); });
}

std::optional<double> barrage_worth(double x, double delay) {
    return first_answer([&](const Tactics& tactics) { return tactics.shot_worth(x, delay); });
}

std::optional<Opening> find_opening(const Field& field) {
    if (!battle.can_afford_shot() || walking_speed() == 0) return {};
    return first_answer([&](const Tactics& tactics) { return tactics.find_opening(field); }).value_or(std::nullopt);
}

bool opening_now(const Field& field, const Opening& opening) {
    // One arrow in flight is enough to hold the next.
    if (first<o_player_arrow>()) return false;
    return first_answer([&](const Tactics& tactics) { return tactics.opening_now(field, opening); }).value_or(false);
}

bool saving_power() {
    return first_answer([](const Tactics& tactics) { return tactics.saving_power(); }).value_or(false);
}
