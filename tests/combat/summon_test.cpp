#include <gtest/gtest.h>

#include "combat/damage.h"
#include "core/layers.h"
#include "tests/support/battle.h"

namespace {

constexpr int minion_state_post = 10;

// A minion that its boss may call back to its post in any state, as a phase change or a timer may, and that pays its
// share of the boss's health on falling.
class Minion : public o_summoned_parent {
public:
    void step() override {
        o_summoned_parent::step();
        if (called_back) state = minion_state_post;
        if (state == boss_state_defeated && is_state_switched) {
            ++shares;
            damage_to_boss(battle.boss_hp_max / 50, *this, this);
        }
    }

    bool called_back = false;
    int shares = 0;
};

// Once beaten, a minion stays beaten whatever is written to its state afterwards, even if its health comes back.
TEST(Summon, ABeatenOneStaysBeatenAndPaysItsShareOnce) {
    struct Case {
        const char* what;
        bool called_back_every_step;
        bool healed;
    };
    for (const auto& [what, called_back_every_step, healed] :
         {Case{"called back in every step", true, false}, {"healed, called back once and beaten again", false, true}}) {
        SCOPED_TRACE(what);
        Sandbox game;
        Minion& minion = spawn<Minion>({72, 80}, layer::instances);
        minion.state = minion_state_post;
        game.run(2);
        minion.hp = 0;
        minion.called_back = called_back_every_step;
        game.run(1);
        EXPECT_EQ(minion.state, boss_state_defeated);
        if (healed) {
            damage_to_boss(minion.hp - 5, minion, &minion);
            ASSERT_EQ(minion.hp, 5);
            minion.called_back = true;
            game.run(1);
            minion.called_back = false;
            game.run(1);
            minion.hp = 0;
        }
        game.run(5);
        EXPECT_EQ(minion.state, boss_state_defeated);
        EXPECT_EQ(minion.shares, 1);
    }
}

}  // namespace
