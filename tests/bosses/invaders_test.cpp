#include "bosses/invaders/invaders.h"

#include <gtest/gtest.h>

#include "bosses/invaders/buddies.h"
#include "bosses/invaders/bullets.h"
#include "combat/pools.h"
#include "tests/support/battle.h"

namespace {

constexpr int level = 16;

TEST(SpaceBuddies, OnlyTheLowestOfAColumnFires) {
    Battle game(level);
    int seen = 0;
    for (int i = 0; i < 300; ++i) {
        game.survive(1);
        for (const o_projectile* bullet : enemy_bullets()) {
            ASSERT_GE(bullet->orig.y, 108);
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

TEST(SpaceBuddies, TheLastOneToFallEndsTheFightWhateverHealthIsLeft) {
    Battle game(level);
    for (o_invaders_summoned0& invader : each<o_invaders_summoned0>()) invader.hp = 0;
    game.survive(1);
    EXPECT_EQ(battle.boss_hp, 1200 - 12 * 5 - 12 * 25 - 6 * 40);
    EXPECT_TRUE(game.reach_state(boss_state_defeated, 100));
}

TEST(SpaceBuddies, AHomingBulletFiredLowFliesOn) {
    Battle game(level);
    auto& eye = create_projectile_from_pool<o_invaders_projectile3>({20, 150}, invaders_pool_homing);
    eye.head_along(0);
    game.survive(10);
    EXPECT_NEAR(eye.x, 32, 0.01);
}

TEST(SpaceBuddies, AUfoIsWorthMostAfterSevenShotsAndMustFallInsideTheField) {
    for (auto [falls_at, earned] : {std::pair{72, true}, {2, false}}) {
        Battle game(level, chara_alex, {.os = os_kind_windows});
        for (int shot = 0; shot < 7; ++shot) {
            game.fire().destroy();
            game.survive(2);
        }
        ASSERT_TRUE(game.survive_until([] { return first<o_invaders_ufo>() != nullptr; }));
        const Ref<o_invaders_ufo> ufo = *first<o_invaders_ufo>();
        for (o_invaders_summoned0& invader : each<o_invaders_summoned0>()) invader.y += 20;
        ASSERT_TRUE(game.survive_until([&] { return ufo->x < 130; }));

        game.strike(*ufo, 1);
        ufo->x = falls_at;
        ASSERT_TRUE(game.survive_until([&] { return !ufo; }, 100));
        EXPECT_EQ(battle.boss_hp, 1200 - 1 - 300);
        EXPECT_EQ(game.stand_ins().steam.has_achievement("ACV_SHOOTDOWNUFO"), earned);
    }
}

TEST(SpaceBuddies, ThoseWhoHaveMarchedPastTheFloorHoldTheirFire) {
    Battle game(level);
    for (o_invaders_summoned0& invader : each<o_invaders_summoned0>()) invader.y += 500;
    clear_enemy_bullets();
    EXPECT_FALSE(game.survive_until([] { return !enemy_bullets().empty(); }, 600));
}

}  // namespace
