/*
 * Plays fights against the alchemist to check his bombs, both on the floor and shot back at him,
 * and the flight of his small flasks. `next_bomb` supplies each bomb with its type already forced,
 * so no test depends on which type the fight would have given it.
 */
#include "bosses/alchemist/alchemist.h"

#include <gtest/gtest.h>

#include "bosses/alchemist/flasks.h"
#include "combat/damage_area.h"
#include "combat/pools.h"
#include "tests/support/battle.h"

namespace {

o_projectile& next_bomb(Battle& game, FriendlyType type) {
    game.survive_until([] { return first<o_alchemist_projectile4>() != nullptr; });
    o_projectile& bomb = *first<o_alchemist_projectile4>();
    bomb.friendly_type = type;
    return bomb;
}

TEST(DrBoom, ABombOnTheFloorHurtsOrHealsAPlayerNearby) {
    for (auto [type, health] : {std::pair{friendly_type_hostile, 1}, {friendly_type_friend, 4}}) {
        Battle game(kind<o_alchemist>);
        const Ref<o_projectile> bomb = next_bomb(game, type);
        ASSERT_TRUE(game.survive_until([&] { return !bomb || bomb->y > 150; }) && bomb);
        // The player stands 26 to one side, on the right of a bomb left of 72 and on the left of
        // any other.
        player().x = bomb->x + (bomb->x < 72 ? 26 : -26);
        // Set just before the burst: from 3, a hostile bomb takes 2 and leaves 1, and a friendly
        // one gives 1 and makes 4.
        battle.hp = 3;
        ASSERT_TRUE(game.run_until([&] { return !bomb; }, 20));
        EXPECT_EQ(enemy_bullets().size(), 8);

        // The eight bullets of the burst are removed, so that the health shows what the bomb
        // itself does.
        clear_enemy_bullets();
        game.run(3);
        EXPECT_EQ(battle.hp, health);
    }
}

TEST(DrBoom, EachReturnedBombDealsAThousandAndTheFifthEarnsTheAchievement) {
    Battle game(kind<o_alchemist>, chara_alex, {.os = os_kind_windows});
    game.boss().destroy_all_shield();
    battle.break_enabled = false;

    for (int returns = 1; returns <= 5; ++returns) {
        o_projectile& bomb = next_bomb(game, friendly_type_hostile);
        game.survive_until([&] { return bomb.y > 130; });
        // With the other bullets gone, the shot can meet no bomb but this one.
        for (o_projectile* other : enemy_bullets()) {
            if (other != &bomb) other->projectile_destroy();
        }
        player().x = bomb.x;
        const Ref<o_projectile> shot = game.fire();
        ASSERT_TRUE(game.survive_until([&] { return shot->num > 0; }, 30));

        // Worked out while the shot still exists, as its own damage comes on top of the bomb's
        // 1000.
        const double health_after = battle.boss_hp - shot->damage - 1000;
        shot->x = game.boss().x;
        ASSERT_TRUE(game.survive_until([] { return count_of<Blast>() == 1; }, 60));
        // The health is compared only after the blast has come and gone.
        ASSERT_TRUE(game.survive_until([] { return count_of<Blast>() == 0; }, 100));
        EXPECT_EQ(battle.boss_hp, health_after);
        EXPECT_EQ(game.stand_ins().steam.has_achievement("ACV_ALCHEMIST"), returns == 5);
    }
}

TEST(DrBoom, AFlaskLandsAsFarAsideAsItWasThrownEvenIfThatIsNothing) {
    Battle game(kind<o_alchemist>);
    for (double aside : {-20, 0, 20}) {
        auto& flask = create_projectile_from_pool<Flask>({30, 64}, alchemist_pool_small_flasks);
        flask.change_x = aside;
        // After 62 frames, flasks thrown from x 30 must be at 10, 30 and 50.
        game.survive(62);
        EXPECT_NEAR(flask.x, 30 + aside, 1e-9);
    }
}

}  // namespace
