/*
 * Runs a simulated battle against both versions of the guard and checks what follows from a change
 * of state. The tutorial tests write a lesson step straight into the panel and count the bullets
 * it brings, while the attack tests go from the chooser state to whatever it picks next. The last
 * test hands the first fight to a bot and records the steps the panel shows along the way.
 */
#include <gtest/gtest.h>

#include "bosses/slimeguard/slimeguard_first.h"
#include "combat/drops.h"
#include "flow/tutorial.h"
#include "tests/support/battle.h"

namespace {

// Passing through the chooser makes two calls in a row give two successive picks. Neither wait is
// checked here, so if one runs out of time the caller gets the state as it then stands.
int next_attack(Battle& game) {
    game.reach_state(boss_state_chooser);
    game.survive_until([&] { return game.boss().state != boss_state_chooser; });
    return game.boss().state;
}

TEST(SlimeGuard, ItFiresWhatEachLessonNeedsAndThenOpensWithFansAndPictures) {
    Battle game(kind<o_slimeguard_first>);
    hud_tutorial& panel = *first<hud_tutorial>();
    game.survive(600);
    EXPECT_EQ(panel.state, tutorial_step_move);
    EXPECT_TRUE(enemy_bullets().empty());

    struct Lesson {
        int step;
        int bullets;
        int friends_at_least;
    };
    for (auto [step, bullets, friends_at_least] :
         {Lesson{tutorial_step_deflect, 10, 0}, {tutorial_step_recharge, 6, 3}, {tutorial_step_chain, 12, 0}}) {
        // The field is emptied before the step changes, so the count covers just the 30 frames of
        // this lesson. The recharge lesson, for instance, must leave 6 bullets, of which 3 or more
        // are friends.
        clear_enemy_bullets();
        panel.state = step;
        game.survive(30);
        EXPECT_EQ(enemy_bullets().size(), bullets) << step;
        EXPECT_GE(std::ranges::count_if(enemy_bullets(), &Fired::is_friend), friends_at_least) << step;
    }

    panel.state = tutorial_step_break;
    EXPECT_EQ(next_attack(game), slimeguard_state_fans);
    EXPECT_EQ(next_attack(game), slimeguard_state_picture);
}

TEST(SlimeGuard, ItDropsGemsOnlyWhileThePlayerCannotAffordAShot) {
    Battle game(kind<o_slimeguard_first>);
    const auto gems_dropped = [] { return count_of<o_drop>() > 0; };
    EXPECT_FALSE(game.survive_until(gems_dropped, 600));

    // One point below the cost is the edge case. Nothing may drop in the first 179 frames, and the
    // two gems must come within the next 61, so by frame 240.
    battle.forcus_point = battle.shot_cost - 1;
    EXPECT_FALSE(game.survive_until(gems_dropped, 179));
    EXPECT_TRUE(game.survive_until(gems_dropped, 61));
    EXPECT_EQ(count_of<o_drop>(), 2);
}

TEST(SlimeGuard, TheDebugSwitchSkipsTheLessons) {
    Battle game(kind<o_slimeguard_first>, chara_alex, {.debug = {.debug_skip_tutorial = true}});
    ASSERT_TRUE(game.reach_state(slimeguard_state_fans));
    EXPECT_EQ(first<hud_tutorial>()->state, tutorial_step_skipped);
}

TEST(SlimeGuard, ThePlainGuardMakesTwoOtherAttacksBeforeEachWall) {
    Battle game(kind<o_slimeguard>);
    EXPECT_EQ(battle.boss_hp_max, 2000);

    int walls = 0;
    // The counter starts at 0, so a wall as the very first pick fails too.
    for (int pick = 0, since_wall = 0; pick < 20; ++pick) {
        if (next_attack(game) != slimeguard_state_wall) {
            ++since_wall;
            continue;
        }
        EXPECT_GE(since_wall, 2);
        since_wall = 0;
        ++walls;
    }
    // Without two walls or more, the spacing check above would have proved next to nothing.
    EXPECT_GT(walls, 1);
}

TEST(SlimeGuardBot, FinishesTheTutorialStepByStep) {
    for (const OsKind os : {os_kind_linux, os_kind_android}) {
        Harness game({.os = os});
        Playthrough play(game, {.pilot = PilotKind::bot, .top_up = true, .max_frames = 10 * 3600});
        game.enter_battle(level_of(kind<o_slimeguard_first>));
        // The list starts with the idle step so that back() has something to compare with. Gaps
        // between lessons are skipped, and the closing 0 is the return to idle.
        std::vector<int> steps{tutorial_step_none};
        play.after_frame = [&] {
            const int step = first<hud_tutorial>()->state;
            if (step != tutorial_step_gap && step != steps.back()) steps.push_back(step);
        };
        EXPECT_EQ(play.fight(), Outcome::won);
        EXPECT_EQ(steps, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    }
}

}  // namespace
