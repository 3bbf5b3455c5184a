#include <gtest/gtest.h>

#include "tests/support/battle.h"

namespace {

// Anubis, the shogun and spectrum look as they did before they were beaten; the others have a beaten look.
TEST(Defeat, ThreeBossesKeepTheirIdleLook) {
    for (const auto& [level, keeps_idle] : {std::pair{25, true}, {29, true}, {30, true}, {27, false}}) {
        SCOPED_TRACE(level);
        Battle game(level);
        const o_boss_parent& boss = game.boss();
        game.run(1);
        const Sprite idle = boss.sprite;
        battle.boss_hp = 0;
        game.run(3);
        ASSERT_EQ(boss.state, boss_state_defeated);
        EXPECT_EQ(boss.sprite == idle, keeps_idle);
    }
}

}  // namespace
