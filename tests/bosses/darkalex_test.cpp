/*
 * Plays out the fight with o_darkalex through the Battle harness, which forces states, presses
 * keys and steps frames. The duel tests turn on which of two touching shots is newer, and they run
 * with the boss's shots created before or after the player's, because age must decide and not
 * update order. Other tests cover control during the opening drain, what draws his fire and his
 * look when beaten. Helpers find shots with first<>(), so they rely on a single shot per side
 * being in play.
 */
#include "bosses/darkalex/darkalex.h"

#include <gtest/gtest.h>

#include "bosses/darkalex/shots.h"
#include "combat/arena.h"
#include "combat/pools.h"
#include "core/pause_menu.h"
#include "tests/flow/rounds.h"
#include "tests/support/battle.h"

namespace {

o_darkalex_projectile0* his_shot() {
    return first<o_darkalex_projectile0>();
}

// Walking left for four frames moves the player, so he needs room on that side: a free player
// against the left wall would read as held.
bool player_can_walk(Battle& game) {
    const double from = player().x;
    game.hold(Key::left);
    game.run(4);
    game.release(Key::left);
    return player().x != from;
}

TEST(SpectrumDrain, APauseNeitherKeepsControlFromThePlayerNorGivesItBackEarly) {
    for (const int paused_in : {darkalex_state_drain, darkalex_state_ready}) {
        Battle game(kind<o_darkalex>);
        ASSERT_TRUE(game.reach_state(paused_in));
        game.press(Key::escape);
        // More frames than the 130 allowed below for reaching the chase, so a countdown that ran
        // on behind the menu would have left paused_in by the time the state is compared.
        game.run(200);
        ASSERT_TRUE(pause_menu_open());
        game.press(Key::escape);
        game.run(3);
        ASSERT_FALSE(pause_menu_open());
        EXPECT_EQ(game.boss().state, paused_in);
        EXPECT_FALSE(player_can_walk(game));

        ASSERT_TRUE(game.reach_state(darkalex_state_chase, 130));
        EXPECT_EQ(battle.forcus_point, 0);
        EXPECT_TRUE(player_can_walk(game));
    }
}

// The parameter: whether his pool is dry, so that his shots are made after the player's and come later in a frame.
struct SpectrumDuel : testing::TestWithParam<bool> {
    Battle game{kind<o_darkalex>, chara_alex, {.os = os_kind_android}};

    void SetUp() override {
        ASSERT_TRUE(game.reach_state(darkalex_state_chase));
        // The parameter sits in the loop condition: with false nothing is popped, with true five
        // shots are taken out and destroyed, which leaves the pool dry.
        for (int i = 0; GetParam() && i < 5; ++i) pop_fired(0).destroy();
    }

    // Power is refilled first so that the shot can be paid for. The result is the first arrow
    // found, so no earlier one may still be in flight.
    o_player_arrow& fire() {
        battle.forcus_point = battle.forcus_point_max;
        game.tap(arena::shot_button);
        return *first<o_player_arrow>();
    }
    void await_his_shot() { ASSERT_TRUE(game.survive_until(his_shot, 200)); }
    // They touch for a single frame, which must be enough.
    void collide(o_player_arrow& shot) {
        shot.move_to({20, 120});
        his_shot()->move_to(shot.position());
        game.survive(1);
    }
};

// The swallowed arrow, with its num of 2, comes out as three children behind his shot. Winning
// that shot back gives a combo of 4, one more than those children, where a bare shot gives 1 in
// the tests below.
TEST_P(SpectrumDuel, HisNewerShotSwallowsThePlayersWithItsCatchAndCanBeWonBack) {
    o_player_arrow& older = fire();
    older.num = 2;
    await_his_shot();
    collide(older);
    EXPECT_FALSE(first<o_player_arrow>());
    ASSERT_TRUE(his_shot());
    EXPECT_EQ(his_shot()->damage, 7);
    EXPECT_EQ(count_of<o_projectile_child>(), 3);

    // Stepped one frame at a time, because his shot first turns to pass and can be captured only
    // from the frame after that.
    game.survive(1);
    EXPECT_EQ(his_shot()->returnable, returnable_pass);
    game.survive(1);
    EXPECT_EQ(his_shot()->returnable, returnable_capture);

    his_shot()->move_speed = 0;
    game.boss().state = boss_state_intro + 1;
    game.survive(30);
    collide(fire());
    EXPECT_EQ(battle.combo, 4);
}

TEST_P(SpectrumDuel, ThePlayersShotOfTheSameFrameCapturesHis) {
    ASSERT_TRUE(game.reach_state(darkalex_state_shoot));
    // Two frames into the shoot state he has still not fired. The tap inside fire() then brings
    // out both shots, which is what makes them equally old.
    game.survive(2);
    ASSERT_FALSE(his_shot());
    o_player_arrow& shot = fire();
    ASSERT_TRUE(his_shot());
    collide(shot);
    EXPECT_FALSE(his_shot());
    EXPECT_EQ(battle.combo, 1);
}

// Shot age has to carry across the continue: his shot is made while the continue round runs, the
// arrow once the fight is on again, and the arrow must still count as the newer and capture.
TEST_P(SpectrumDuel, AShotThatHeFiredBeforeAContinueIsOlderThanThoseAfterIt) {
    lose(game);
    game.tap(arena::shot_button);
    reach_round(game, round_state_continue);
    clear_enemy_bullets();
    game.boss().state = darkalex_state_chase;
    game.run();
    game.boss().state = darkalex_state_shoot;
    ASSERT_TRUE(game.run_until(his_shot, 10));
    his_shot()->move_speed = 0;
    game.boss().state = boss_state_intro + 1;

    reach_round(game, round_state_fight);
    game.survive(10);
    collide(fire());
    EXPECT_EQ(battle.combo, 1);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, SpectrumDuel, testing::Bool());

TEST(SpectrumSensor, AShotComingNearDrawsHisFireFromAnywhere) {
    Battle game(kind<o_darkalex>);
    ASSERT_TRUE(game.reach_state(darkalex_state_chase));
    player().x = game.boss().x + 16;
    // The 200 quiet frames are the control: standing 16 px aside draws nothing, so the shot that
    // follows within 25 frames can be put down to the arrow.
    EXPECT_FALSE(game.survive_until(his_shot, 200)) << "he stands, but is too far off to fire";
    game.fire();
    EXPECT_TRUE(game.survive_until(his_shot, 25));
}

// Beaten, he looks as he did before.
TEST(Spectrum, KeepsHisLookWhenBeaten) {
    EXPECT_TRUE(keeps_its_look_when_beaten(kind<o_darkalex>));
}

}  // namespace
