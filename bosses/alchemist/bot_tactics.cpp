/*
 * Plays the player's side of the alchemist fight for the bot. It steers under a falling bomb and
 * catches it, and tells the bot to save power while bombs are coming. Both answers are empty when
 * there is no alchemist, which leaves the choice to the caller.
 */
#include "bosses/alchemist/alchemist.h"
#include "bosses/alchemist/flasks.h"
#include "combat/player.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "tools/harness/bot/tactics.h"

namespace {

// Only his own bombs hurt him much, so it waits under each one and catches it as soon as it falls.
std::optional<Buttons> return_bomb(const o_alchemist& doctor) {
    const o_alchemist_projectile4* bomb = first<o_alchemist_projectile4>();
    if (!bomb || !bomb->is_hostile() || !battle.can_afford_shot() || bomb->y > 160) return {};
    const double landing_x = bomb->orig.x + bomb->change_x;
    // Leans up to 8 towards the doctor: with the landing at 100 and him at 150, it waits at 108.
    const double x = landing_x + std::clamp(doctor.x - landing_x, -8.0, 8.0);
    // A bomb rises before it plunges, so the catch waits until it is below its starting height.
    return Buttons{towards(x), bomb->y > bomb->orig.y && std::abs(x - player().x) < 4 && !first<o_player_arrow>()};
}

class AlchemistTactics : public Tactics {
    std::optional<Buttons> play(const Field& /*field*/) const override {
        if (const o_alchemist* doctor = first<o_alchemist>()) return return_bomb(*doctor);
        return {};
    }
    std::optional<bool> saving_power() const override {
        const o_alchemist* doctor = first<o_alchemist>();
        if (!doctor) return {};
        return doctor->state == alchemist_state_bombs && battle.forcus_point < 2 * battle.shot_cost;
    }
};

const AlchemistTactics tactics;

}  // namespace

extern const Tactics& alchemist_tactics;
const Tactics& alchemist_tactics = tactics;
