#include <algorithm>

#include "bosses/common/dropped_bullet.h"
#include "combat/arena.h"
#include "combat/player.h"
#include "combat/shot.h"
#include "tools/harness/bot/tactics.h"

namespace {

// Of the shot itself.
constexpr double strike_reach = 10;

// The sky strikes that lie in the floor, each worth seven captures.
std::vector<const o_hazel_projectile1*> lying_strikes() {
    std::vector<const o_hazel_projectile1*> strikes;
    for (const o_hazel_projectile1& strike : each<o_hazel_projectile1>()) {
        if (strike.is_hostile() && strike.y > arena::floor_y - 2) strikes.push_back(&strike);
    }
    return strikes;
}

// For the sky strikes, whoever fires them.
class CommonTactics : public Tactics {
    // A shot that catches one of them from beside it gains a rider as tall as they are, which gathers the rest. It
    // walks straight there, without crossing them, to stand just clear of them.
    OpeningAnswer find_opening(const Field& /*field*/) const override {
        constexpr double clear = 7.5;  // of each strike, or it hurts
        constexpr double rider_reach = 17;

        const auto strikes = lying_strikes();
        if (strikes.empty()) return OpeningAnswer{std::in_place};
        std::optional<double> best;
        double best_worth = 0;
        for (double x = 8; x <= level_width - 8; x += 0.5) {
            double worth = 0;
            bool safe = true;
            bool caught = false;
            for (const o_hazel_projectile1* strike : strikes) {
                const double gap = std::abs(strike->x - x);
                safe &= gap >= clear && (strike->x - x) * (strike->x - player().x) > 0;
                caught |= gap < strike_reach;
                if (gap < rider_reach) ++worth;
            }
            worth -= std::abs(x - player().x) / 100;
            if (safe && caught && (!best || worth > best_worth)) {
                best = x;
                best_worth = worth;
            }
        }
        if (!best) return OpeningAnswer{std::in_place};
        return OpeningAnswer{Opening{.x = *best, .direct = true}};
    }

    std::optional<bool> opening_now(const Field& /*field*/, const Opening& opening) const override {
        const auto strikes = lying_strikes();
        if (strikes.empty()) return {};
        const auto within_reach = [](const o_hazel_projectile1* strike) {
            return std::abs(strike->x - player().x) < strike_reach;
        };
        return std::abs(player().x - opening.x) < 2 && std::ranges::any_of(strikes, within_reach);
    }
};

const CommonTactics tactics;

}  // namespace

extern const Tactics& common_tactics;
const Tactics& common_tactics = tactics;
