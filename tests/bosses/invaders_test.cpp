/*
 * Follows a grid of thirty invaders whose deaths drain and finally end the boss. The tests cover
 * who fires, how the grid marches and sinks, what an invader or a passing ufo is worth, and that
 * the whole grid can be cleared by each character. Helpers steer the player through key presses,
 * one frame at a time. The boss's health and the grid are separate ways to win, so some tests pin
 * one to watch the other.
 */
#include "bosses/invaders/invaders.h"

#include <gtest/gtest.h>

#include "bosses/invaders/buddies.h"
#include "bosses/invaders/bullets.h"
#include "combat/pools.h"
#include "tests/support/battle.h"

namespace {

TEST(SpaceBuddies, OnlyTheLowestOfAColumnFires) {
    Battle game(kind<o_invaders>);
    int seen = 0;
    for (int i = 0; i < 300; ++i) {
        game.survive(1);
        for (const o_projectile* bullet : enemy_bullets()) {
            // The lowest row starts at y 100 and y grows downward, so a bullet that began above
            // 108 would have come from a row behind it.
            ASSERT_GE(bullet->orig.y, 108);
            ++seen;
        }
    }
    // Without this the test would pass if nobody fired at all.
    EXPECT_GT(seen, 0);
}

TEST(SpaceBuddies, TheGridStepsEvery18FramesAndSinksThreePixelsAtEachTurnUntil45Down) {
    Battle game(kind<o_invaders>);
    const Ref<o_invaders_summoned0> corner = *first<o_invaders_summoned0>();  // from (16, 100), bottom left
    std::vector<double> depths{corner->y};
    double leftmost = corner->x;
    double rightmost = corner->x;
    // The wait before the first step may be of another length, so counting begins only once a step
    // has been seen.
    int frames_still = -1;  // from before its first step
    for (int frame = 0; frame < 20 * 18 * 18 && corner; ++frame) {
        const Vec was = corner->position();
        clear_enemy_bullets();  // whose hits would slow the clock
        game.run(1);
        if (corner->position() == was) {
            if (frames_still >= 0) ++frames_still;
            continue;
        }
        // Once it is as low as it goes, a turn is a step that takes it nowhere.
        if (frames_still >= 0) {
            // Seventeen still frames and the one that moves make 18. At y 145 a turn can neither
            // sink nor shift the grid, so the gap spans two steps: 17 + 1 + 17 = 35.
            EXPECT_TRUE(frames_still == 17 || (was.y == 145 && frames_still == 35)) << frames_still;
        }
        frames_still = 0;
        leftmost = std::min(leftmost, corner->x);
        rightmost = std::max(rightmost, corner->x);
        if (corner->y != depths.back()) depths.push_back(corner->y);
    }
    ASSERT_TRUE(corner);
    EXPECT_EQ(leftmost, 16);
    EXPECT_EQ(rightmost, 16 + 34);
    // Fifteen sinks of 3 lead from 100 to 145, which makes 16 depths with the first one included.
    EXPECT_EQ(depths.size(), 16);
    EXPECT_EQ(depths.back(), 145);
}

TEST(SpaceBuddies, TheLastOneToFallEndsTheFightWhateverHealthIsLeft) {
    Battle game(kind<o_invaders>);
    for (o_invaders_summoned0& invader : each<o_invaders_summoned0>()) invader.hp = 0;
    game.survive(1);
    // The thirty deaths cost 60 + 300 + 240 = 600, so half of the 1200 is left when the defeat
    // comes.
    EXPECT_EQ(battle.boss_hp, 1200 - 12 * 5 - 12 * 25 - 6 * 40);
    EXPECT_TRUE(game.reach_state(boss_state_defeated, 100));
}

TEST(SpaceBuddies, AHomingBulletFiredLowFliesOn) {
    Battle game(kind<o_invaders>);
    auto& eye = create_projectile_from_pool<o_invaders_projectile3>({20, 150}, invaders_pool_homing);
    eye.head_along(0);
    game.survive(10);
    // Ten frames take it from x 20 to 32, 1.2 a frame, still on the heading it was given.
    EXPECT_NEAR(eye.x, 32, 0.01);
}

TEST(SpaceBuddies, AUfoIsWorthMostAfterSevenShotsAndMustFallInsideTheField) {
    for (auto [falls_at, earned] : {std::pair{72, true}, {2, false}}) {
        Battle game(kind<o_invaders>, chara_alex, {.os = os_kind_windows});
        for (int shot = 0; shot < 7; ++shot) {
            // A shot destroyed at once hits nothing, so the firing counts but the boss keeps its
            // 1200 for the sum below.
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
        // The strike costs 1 and the ufo 300, leaving 899 wherever it falls. Only the achievement
        // depends on the place, given at x 72 and withheld at x 2.
        EXPECT_EQ(battle.boss_hp, 1200 - 1 - 300);
        EXPECT_EQ(game.stand_ins().steam.has_achievement("ACV_SHOOTDOWNUFO"), earned);
    }
}

// Walks under the lowest of the grid and keeps firing at it. The planet goes its own way, and its keys would only turn
// its moon into the shots.
void shoot_the_lowest(Battle& game) {
    const o_invaders_summoned0* lowest = nullptr;
    for (const o_invaders_summoned0& invader : each<o_invaders_summoned0>()) {
        // The greatest y is the lowest on screen, and among equals the first one found is kept.
        if (invader.state == invader_state_march && (!lowest || invader.y > lowest->y)) lowest = &invader;
    }
    if (lowest) {
        const double gap = lowest->x - player().x;
        // Walking stops within 2 of the target but firing starts within 5, so the last steps are
        // walked while shooting.
        if (std::abs(gap) > 2 && progress.chara_id != chara_earth) game.hold(gap < 0 ? Key::left : Key::right);
        // Pressing on even frames only, with the release below, makes separate taps instead of one
        // held key.
        if (std::abs(gap) < 5 && count_of<o_player_arrow>() < 3 && game.frames_run() % 2 == 0) game.hold(Key::z);
    }
    battle.forcus_point = battle.forcus_point_max;
    game.survive(1);
    // Each call starts with no key down, so a direction chosen for the last target can't carry
    // over.
    for (const Key key : {Key::left, Key::right, Key::z}) game.release(key);
}

TEST(SpaceBuddies, HoweverLongThePlayerWaitsEveryoneOfThemCanBeShotDown) {
    for (int character = 0; character < character_count; ++character) {
        SCOPED_TRACE(testing::Message() << "character " << character);
        Battle game(kind<o_invaders>, character);
        // The wait is 21,600 frames, ample time for the grid to sink as far as it goes.
        game.survive(6 * 3600);
        // With the boss's health held, only the last of them can end it.
        for (int frame = 0; frame < 12000 && first<o_invaders_summoned0>(); ++frame) {
            battle.boss_hp = battle.boss_hp_max;
            shoot_the_lowest(game);
        }
        EXPECT_EQ(count_of<o_invaders_summoned0>(), 0);
        EXPECT_TRUE(game.reach_state(boss_state_defeated, 10));
    }
}

}  // namespace
