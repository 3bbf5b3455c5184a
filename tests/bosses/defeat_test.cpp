#include <gtest/gtest.h>

#include "bosses/blockman/blockman.h"
#include "bosses/darkalex/darkalex.h"
#include "bosses/medusa/medusa.h"
#include "bosses/shogun/shogun.h"
#include "tests/support/battle.h"

namespace {

// Anubis, the shogun and spectrum look as they did before they were beaten; the others have a beaten look.
TEST(Defeat, ThreeBossesKeepTheirIdleLook) {
    const std::pair<Kind<o_boss_parent>, bool> bosses[] = {
        {kind<o_blockman>, true}, {kind<o_shogun>, true}, {kind<o_darkalex>, true}, {kind<o_medusa>, false}};
    for (const auto& [fought, keeps_idle] : bosses) {
        SCOPED_TRACE(level_of(fought));
        Battle game(fought);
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
