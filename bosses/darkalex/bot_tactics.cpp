#include <cmath>

#include "bosses/darkalex/darkalex.h"
#include "bosses/darkalex/shots.h"
#include "combat/arena.h"
#include "combat/player.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "tools/harness/bot/route.h"
#include "tools/harness/bot/tactics.h"

namespace {

// The duel. A gap is how far his shot still is above the player.
constexpr int first_stake = 9;  // captures, at which it cashes in on its last shot
constexpr double answering_gap = 25;
constexpr double errand_margin = 30;  // frames to spare on the way back from fetching power

// The place to be, and whether to shoot.
struct Move {
    double x = 0;
    bool fire = false;
};

// Catches his shot from one side of it while he stands on the other, so that his answer falls beside the catch and the
// catch strikes him. It lures him over first, while there is time to come back.
Move cash_in(const Instance& stake, double frames_left) {
    constexpr double catching_offset = 9;
    constexpr double lure_offset = 32;
    constexpr double apart = 13;  // between him and the catch, or his answer takes it

    const double boss_x = battle.boss_obj->x;
    double side = sign(boss_x - stake.x);
    if (std::abs(boss_x - stake.x) < 1) side = stake.x < level_width / 2 ? 1 : -1;
    const double post = stake.x - catching_offset * side;
    const double lure = stake.x + lure_offset * side;
    const bool lured = (boss_x - stake.x) * side >= apart - catching_offset;
    const double round_trip = (std::abs(lure - player().x) + lure_offset + catching_offset) / walking_speed();
    if (!lured && round_trip < frames_left) return {lure};

    const bool catching = std::abs(player().x - stake.x) < catching_offset + 1;
    const bool clear_of_him = std::abs(boss_x - player().x) >= apart;
    return {post, catching && (clear_of_him || frames_left < 6)};
}

// What a shot that catches his shot would deal.
double stake_damage(int captures) {
    double damage = 1;
    for (int i = 0; i < captures; ++i) damage += std::clamp(round_even(damage / 5), 2.0, 1023.0);
    return damage * (battle.in_break() ? battle.chain_combo_damage_rate : 1);
}

// The newer shot takes the older, so each answer adds to the stake, and the damage grows with it faster and faster. It
// raises the stake until a catch would end the fight, or until it is down to its last shot with a fair stake; while his
// shot is on its way down it fetches power, if there is time. A rally is worth opening only with a full gauge.
std::optional<Buttons> play_duel() {
    const int shots = static_cast<int>(std::floor(battle.forcus_point / battle.shot_cost + 1e-9));
    if (shots == 0) return {};
    const o_player_arrow* own = first<o_player_arrow>();

    const o_darkalex_projectile0* stake = nullptr;
    for (const o_darkalex_projectile0& shot : each<o_darkalex_projectile0>()) {
        if (player().y - shot.y >= 12 && (!stake || shot.y > stake->y)) stake = &shot;
    }
    const bool full = battle.power_fill() >= 1;
    if (stake && (stake->num > 1 || full)) {
        const double gap = player().y - stake->y;
        // Until it comes down to where it is caught.
        const double frames_left = (gap - 15) / stake->move_speed;
        const bool decisive = stake_damage(stake->num) >= battle.boss_hp;
        Move move{stake->x, !own && gap < answering_gap && std::abs(stake->x - player().x) < 8};
        if (decisive || (shots == 1 && stake->num >= first_stake)) move = cash_in(*stake, frames_left);

        const double walk = std::abs(move.x - player().x) / walking_speed();
        if (!full && frames_left > walk + errand_margin) return {};
        return Buttons{towards(move.x), move.fire};
    }
    if (own && own->num >= first_stake - 1) return Buttons{towards(own->x + (own->x < level_width / 2 ? 32 : -32))};
    if (own || !full) return {};
    return Buttons{towards(battle.boss_obj->x)};
}

class DarkalexTactics : public Tactics {
    std::optional<Buttons> play(const Field& /*field*/) const override {
        return first<o_darkalex>() ? play_duel() : std::nullopt;
    }
    std::optional<bool> saving_power() const override {
        if (!first<o_darkalex>()) return {};
        return true;
    }
};

const DarkalexTactics tactics;

}  // namespace

extern const Tactics& darkalex_tactics;
const Tactics& darkalex_tactics = tactics;
