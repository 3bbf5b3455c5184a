/*
 * Tests the bombs and the bouncing rain of this fight. Most bullets are taken straight from their
 * pools and placed by hand, so that a bounce or a burst can be checked without waiting for an
 * attack, while the rain's rate is counted in the real attack states.
 */
#include "bosses/xiaolongbros/xiaolongbros.h"

#include <gtest/gtest.h>

#include "bosses/common/bouncy_rain.h"
#include "bosses/xiaolongbros/bullets.h"
#include "combat/pools.h"
#include "tests/support/battle.h"

namespace {

BouncingBullet& put_drop(Vec at, Vec velocity) {
    auto& drop = create_projectile_from_pool<BouncingBullet>(at, xiaolongbros_pool_rain);
    drop.throw_at(velocity);
    return drop;
}

TEST(Xiaolongbros, ABombLetsShotsThroughAndBurstsIntoFiveRisingFragments) {
    Battle game(kind<o_xiaolongbros>);
    auto& bomb = create_projectile_from_pool({30, 90}, xiaolongbros_pool_bombs);
    bomb.friendly_type = friendly_type_hostile;
    // The bomb is hostile and is hit squarely, yet it must survive; the arrow is then removed so
    // that it plays no part in the burst.
    game.strike(bomb, 1);
    ASSERT_TRUE(bomb.exists());
    first<o_player_arrow>()->destroy();
    game.run(44);
    ASSERT_FALSE(bomb.exists());
    game.run(1);

    std::vector<double> sides;
    for (const BouncingBullet& fragment : each<BouncingBullet>()) {
        EXPECT_LT(fragment.velocity.y, 0);
        sides.push_back(sign(fragment.velocity.x));
    }
    std::ranges::sort(sides);
    // After sorting, the signs show two fragments going left and three going right.
    EXPECT_EQ(sides, (std::vector<double>{-1, -1, 1, 1, 1}));
}

TEST(Xiaolongbros, DropsBounceOffWallsAndBelowTheirBorderOffEachOther) {
    Battle game(kind<o_xiaolongbros>);
    const BouncingBullet& at_wall = put_drop({10, 20}, {-2, 0});
    // Both pairs start 4 units apart and close in at 2 a frame, so they meet well within the 10
    // frames. At y 20 they pass through each other and keep their velocity; at y 120 they turn
    // back.
    const BouncingBullet& high = put_drop({60, 20}, {1, 0});
    put_drop({64, 20}, {-1, 0});
    const BouncingBullet& low = put_drop({60, 120}, {1, 0});
    put_drop({64, 120}, {-1, 0});
    game.run(10);

    EXPECT_TRUE(at_wall.exists());
    EXPECT_GT(at_wall.velocity.x, 0);
    EXPECT_GT(high.velocity.x, 0);
    EXPECT_LT(low.velocity.x, -1);
}

TEST(Xiaolongbros, RainFallsFasterFromFourFifthsOfTheirHealth) {
    Battle game(kind<o_xiaolongbros>);
    const auto drops_in_a_second = [&](int rain) {
        EXPECT_TRUE(game.reach_state(rain));
        game.settle();
        // Clearing after the state has settled limits the count to 60 frames: 12 drops is one
        // every 5 frames, 20 is one every 3.
        for (o_projectile* bullet : enemy_bullets()) bullet->projectile_destroy();
        game.run(60);
        return count_of<o_xiaolongbros_projectile6>();
    };

    EXPECT_EQ(drops_in_a_second(xiaolongbros_state_rain), 12);
    game.strike(game.boss(), 100);
    EXPECT_EQ(drops_in_a_second(xiaolongbros_state_fast_rain), 20);
}

}  // namespace
