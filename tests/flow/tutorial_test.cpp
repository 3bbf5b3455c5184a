/*
 * Drives the tutorial panel through its lessons by pressing keys and by changing the battle's
 * counters directly. The panel compares those counters from frame to frame, so each change is
 * followed by a frame before the next. A lesson has to be reached, past its opening frames, before
 * anything done counts towards it.
 */
#include "flow/tutorial.h"

#include "combat/chain.h"
#include "core/layers.h"
#include "tests/flow/rounds.h"
#include "tests/support/battle.h"

namespace {

class Tutorial : public testing::Test {
protected:
    // Waits for the lesson, and for the frames in which it counts nothing.
    void reach(int step) {
        ASSERT_TRUE(game.run_until([&] { return panel.state == step; }, 150));
        // These frames let the lesson start counting; the check after them shows that nothing done
        // earlier has completed it.
        game.run(21);
        ASSERT_FALSE(panel.ok);
    }

    void press(std::initializer_list<Key> keys) {
        for (const Key key : keys) game.press(key);
    }

    void add(int& count, int amount) {
        count += amount;
        game.run();
    }

    // The sandbox must be declared before the panel, because members are built in order and the
    // panel is spawned into the running game.
    Sandbox game;
    hud_tutorial& panel = spawn<hud_tutorial>({}, layer::instance_back);
};

TEST_F(Tutorial, LeadsThroughItsSevenLessons) {
    battle.break_enabled = false;
    panel.state = tutorial_step_move;
    press({Key::left, Key::right});
    reach(tutorial_step_move);
    // The same direction three times counts once, so the lesson still waits for the right key.
    press({Key::left, Key::left, Key::left});
    EXPECT_EQ(panel.tutorial_count, 1);
    press({Key::right});

    reach(tutorial_step_shoot);
    press({Key::z, Key::z});
    EXPECT_EQ(count_of<hud_tutorial_power>(), 1);
    press({Key::z});
    EXPECT_EQ(count_of<hud_tutorial_power>(), 0);

    battle.totalchainthislevel = 10;  // too early to count
    reach(tutorial_step_deflect);
    add(battle.totalchainthislevel, 5);

    reach(tutorial_step_recharge);
    // Five pick-ups in one frame count as one. Two more frames with a pick-up each bring the count
    // to the three needed.
    add(battle.get_projectile_count, 5);
    EXPECT_EQ(panel.tutorial_count, 1);
    add(battle.get_projectile_count, 1);
    add(battle.get_projectile_count, 1);

    reach(tutorial_step_chain);
    // Only rises count: 20, then nothing for the drop, then 3 make 23. The next one makes 24,
    // which completes the lesson and enables the break.
    for (const int change : {20, -20, 3}) add(battle.combo, change);
    EXPECT_EQ(panel.tutorial_count, 23);
    EXPECT_FALSE(battle.break_enabled);
    add(battle.combo, 1);
    EXPECT_TRUE(battle.break_enabled);

    reach(tutorial_step_break);
    chain_high_start();
    game.run(60);

    reach(tutorial_step_break_damage);
    press({Key::z, Key::z, Key::z});
    EXPECT_TRUE(game.run_until([&] { return panel.state == tutorial_step_none; }, 150));
}

TEST_F(Tutorial, StandsStillInThePauseMenuAndAfterTheFight) {
    panel.state = tutorial_step_move;
    reach(tutorial_step_move);
    press({Key::escape, Key::right, Key::left, Key::escape});
    EXPECT_EQ(panel.tutorial_count, 0);

    battle.hp = 0;
    // Read before a frame has run with the health at 0, so the very first such frame must already
    // leave the count alone.
    const double count = panel.state_count;
    press({Key::left, Key::right});
    EXPECT_EQ(panel.tutorial_count, 0);
    EXPECT_EQ(panel.state_count, count);
}

}  // namespace
