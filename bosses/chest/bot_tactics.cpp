#include "bosses/chest/shell_chest.h"
#include "tools/harness/bot/tactics.h"

namespace {

class ChestTactics : public Tactics {
    // It has kept its eye on the right one.
    bool wasted_on(const o_boss_parent& unit) const override {
        const auto* chest = dynamic_cast<const o_chest_summoned1*>(&unit);
        return chest && !chest->gem_box;
    }
};

const ChestTactics tactics;

}  // namespace

extern const Tactics& chest_tactics;
const Tactics& chest_tactics = tactics;
