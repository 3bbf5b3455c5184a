/*
 * Checks the beamer's waves of marshmallows and his laser in full fights, and a lone marshmallow
 * in a sandbox. The fights move on through `melt_marshmallows`, which empties the health of the
 * whole wave and waits for his break.
 */
#include "bosses/beamer/beamer.h"

#include <gtest/gtest.h>

#include "bosses/beamer/laser.h"
#include "bosses/common/marshmallow.h"
#include "combat/pools.h"
#include "tests/support/battle.h"

namespace {

void melt_marshmallows(Battle& game) {
    for (o_marshmallow& marshmallow : each<o_marshmallow>()) marshmallow.hp = 0;
    ASSERT_TRUE(game.reach_state(beamer_state_break, 200));
}

TEST(Beamer, EachWaveIsLargerAndWeakerAndEachMarshmallowCostsTwo) {
    Battle game(kind<o_beamer>);
    int size = 0;
    // The waves hold 1 to 5 marshmallows, with this much health each. At two per marshmallow, the
    // third wave costs him 6, and all five cost 30.
    for (const double hp : {10, 5, 2, 1, 1}) {
        ASSERT_TRUE(game.reach_state(beamer_state_signal));
        ASSERT_EQ(count_of<o_marshmallow>(), ++size);
        EXPECT_EQ(first<o_marshmallow>()->hp, hp);

        const double before = battle.boss_hp;
        melt_marshmallows(game);
        EXPECT_EQ(battle.boss_hp, before - 2 * size);
    }
}

TEST(Beamer, TheLaserWaitsOutAPauseAndStopsWithTheLastMarshmallow) {
    Battle game(kind<o_beamer>);
    ASSERT_TRUE(game.reach_state(beamer_state_laser));
    game.survive(10);
    const auto& laser = *first<o_beamer_damagearea1>();

    game.press(Key::escape);
    // Two frames let the pause take hold before the length is noted. It must then stay the same
    // for 100 frames, with the laser still active.
    game.run(2);
    const double length = laser.length;
    game.run(100);
    EXPECT_TRUE(laser.active);
    EXPECT_EQ(laser.length, length);
    game.press(Key::escape);

    melt_marshmallows(game);
    EXPECT_FALSE(laser.active);
}

TEST(Marshmallow, TakesItsRidersFromThePoolItsMakerNames) {
    constexpr Pool riders = 15;
    Sandbox game;
    create_pool(riders, kind<o_beamer_projectile3>);
    auto& marshmallow = summon_marshmallow(game.boss(), 0, riders);
    // Without a direction of its own, the marshmallow stays at the heights the test gives it.
    marshmallow.unit_vector = {};
    marshmallow.state = marshmallow_state_cluster;

    marshmallow.move_to({72, 130});
    game.run(10);
    EXPECT_TRUE(enemy_bullets().empty()) << "too low to fire";

    marshmallow.y = 100;
    game.run(10);
    ASSERT_EQ(count_of<o_beamer_projectile3>(), 8);
    // A larger y is lower on the screen, so all eight riders start out below their marshmallow.
    for (const auto& rider : each<o_beamer_projectile3>()) EXPECT_GT(rider.y, 100);
}

}  // namespace
