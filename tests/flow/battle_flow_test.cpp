/*
 * Plays battles frame by frame and checks when rounds change, slow motion ends and control comes
 * back, and what the HUD makes of it. The tests write straight into the shared battle state, and
 * the next frame run lets the flow react. Frame counts are exact: several tests stop one frame
 * before a change, check that it has not happened, and then run one more. Where sound matters,
 * Listener takes the mixer's place and records what is played.
 */
#include "audio/sounds.h"
#include "combat/chain.h"
#include "core/boss_data.h"
#include "core/settings.h"
#include "flow/hud/hud.h"
#include "tests/flow/rounds.h"
#include "tests/support/battle.h"

namespace {

// Remembers each effect and the pitch it was given.
class Listener : public SilentMixer {
public:
    // Notes pitch 1 until set_pitch says otherwise. Each sound gets the same empty Voice, so a
    // pitch can only be matched to the sound played last, and a play must come before it.
    Voice play(Sound sound, int) override {
        heard.emplace_back(sound.index, 1);
        return {};
    }
    void set_pitch(Voice, double pitch) override { heard.back().second = pitch; }

    // Keeps the order of playing, so front and back are the first and the last blip.
    std::vector<double> pitches_of(Sound sound) const {
        std::vector<double> pitches;
        for (const auto& [index, pitch] : heard) {
            if (index == sound.index) pitches.push_back(pitch);
        }
        return pitches;
    }
    std::size_t times(Sound sound) const { return pitches_of(sound).size(); }

private:
    std::vector<std::pair<int, double>> heard;
};

TEST(BattleFlow, TheFightBeginsOnTimeWithAndWithoutTheCutIn) {
    for (const bool with_cut_in : {true, false}) {
        Listener ears;
        Harness game({.mixer = &ears});
        game.boot();
        settings.desable_encounter_screen = !with_cut_in;
        game.enter_battle(2);
        // The last frame before the fight: it starts on frame 150 with the cut-in and on frame 49
        // without.
        game.run(with_cut_in ? 149 : 48);
        EXPECT_FALSE(battle.game_start);
        game.run();
        EXPECT_TRUE(battle.game_start);
        // A dong for each letter of the boss's name as it is typed; the line breaks make none.
        const std::string_view name = boss_data[2].cutin_name.text;
        EXPECT_EQ(ears.times(sd_text_dong), with_cut_in ? name.size() - std::ranges::count(name, '\n') : 0);
        EXPECT_EQ(ears.times(sd_text_fadeout), with_cut_in ? 1u : 0u);
    }
}

TEST(BattleFlow, FallingTogetherWithTheBossIsAVictoryAndEndsSlowMotion) {
    Listener ears;
    Sandbox game(chara_alex, {.mixer = &ears});
    chain_high_start();
    game.run(5);
    EXPECT_EQ(game_clock.time_mod, 0.05);

    // Both run out in the same frame, and the boss's fall must win over the player's.
    battle.hp = battle.boss_hp = 0;
    game.run();
    EXPECT_EQ(round_state(), round_state_boss_down);
    EXPECT_EQ(game_clock.time_mod, 1);
    reach_round(game, round_state_results);
    EXPECT_EQ(ears.times(sd_text_dong_victory), 8u);
}

TEST(BattleFlow, ThePauseMenuHoldsTheBreakCutIn) {
    Sandbox game;
    chain_high_start();
    game.run(9);
    game.press(Key::escape);
    // Far longer than the rest of the cut-in. If the pause used up any of it, slow motion would
    // end too early in the count below.
    for (int frame = 0; frame < 100; ++frame) {
        game.run();
        ASSERT_EQ(time_delta(), 0);
    }

    game.press(Key::escape);
    game.run(39);
    EXPECT_EQ(game_clock.time_mod, 0.05);
    game.run();
    EXPECT_EQ(game_clock.time_mod, 1);
}

TEST(BattleFlow, APauseAtTheFightsFirstOrLastStepKeepsControlRight) {
    Harness game;
    game.enter_battle(2);
    // Expects the pause menu to be open already; its escape closes it.
    const auto pause_and_resume = [&] {
        game.run(10);
        game.press(Key::escape);
        game.run(3);
    };

    // Taken away so that only the start of the fight can give it back.
    battle.controlable = false;
    // One frame short of the 149 that still come before the start in the first test, so the pause
    // falls on the starting step.
    game.run(148);
    game.press(Key::escape);
    pause_and_resume();
    EXPECT_TRUE(battle.game_start && battle.controlable);

    game.press(Key::escape);
    // The boss falls while the game is paused. Closing the menu must not hand back the control
    // that the end of the fight takes away.
    battle.boss_hp = 0;
    pause_and_resume();
    EXPECT_EQ(round_state(), round_state_boss_down);
    EXPECT_FALSE(battle.controlable);
}

TEST(BattleFlow, TheGameOverMenuIgnoresThePauseMenusKeys) {
    Sandbox game;
    lose(game);
    // Escape comes first, as the other keys would matter to a pause menu only if it had opened.
    for (const Key key : {Key::escape, Key::right, Key::left, Key::z}) game.press(key);
    game.run(60);
    EXPECT_EQ(round_state(), round_state_gameover_menu);
    EXPECT_TRUE(battle.controlable);
}

TEST(BattleFlow, ALateHeartOrALateShotDoesNotUndoADefeat) {
    Sandbox game;
    battle.hp = 0;
    game.run();
    // The defeat was settled one frame earlier, so neither regained health nor the boss's end may
    // change it. The retry at the end shows that the menu still works.
    battle.hp = 1;
    battle.boss_hp = 0;
    reach_round(game, round_state_gameover_menu);
    await_control(game);
    game.press(Key::z);
    reach_round(game, round_state_intro);
}

TEST(Hud, CapturesAreAnsweredByRisingBlips) {
    Listener ears;
    Sandbox game(chara_alex, {.mixer = &ears});
    battle.chain_sound_num = 2;
    game.run(20);
    const std::vector<double> pitches = ears.pitches_of(sd_projectile_chain);
    // Must stop the test here if it fails, since front and back need an entry. A count of 2 is
    // answered by three blips that climb from 0.9 to 1.
    ASSERT_EQ(pitches.size(), 3u);
    EXPECT_DOUBLE_EQ(pitches.front(), 0.9);
    EXPECT_DOUBLE_EQ(pitches.back(), 1);
}

TEST(Hud, TheTrailingBarWaitsAndThenSlidesToTheBossesHealth) {
    Sandbox game;
    const double full = battle.boss_hp;
    // A reference, so each check reads the bar as it stands after the latest run.
    const double& trail = battle.boss_gauge.boss_gauge_damaged_progress;
    // Takes 4.5% off. The bar still waits after 28 frames, has slid by 2% after 30, and covers the
    // other 2.5% within three more, stopping exactly at the boss's health.
    game.strike(game.boss(), full * 0.045);
    game.run(28);
    EXPECT_EQ(trail, full);
    game.run(2);
    EXPECT_DOUBLE_EQ(trail, full * 0.98);
    game.run(3);
    EXPECT_EQ(trail, battle.boss_hp);
}

TEST(Hud, ADamageNumberOutlastsAPause) {
    Sandbox game;
    game.strike(game.boss(), 5);
    game.press(Key::escape);
    game.run(200);
    // Barely aged after 200 paused frames, whereas the same number of running frames uses it up.
    EXPECT_GT(battle.scr_damage[0].life, 50);
    game.press(Key::escape);
    game.run(200);
    EXPECT_LE(battle.scr_damage[0].life, 0);
}

TEST(Hud, TheBackgroundFlashesWhenThePlayerIsHurt) {
    Sandbox game;
    const Backdrop& background = *first<Backdrop>();
    // Lasts eight frames: the colour is changed after the first and back to normal after the
    // eighth.
    battle.damaged_background_flash = 8;
    game.run();
    EXPECT_EQ(background.blend, key_color_drkr);
    game.run(7);
    EXPECT_EQ(background.blend, key_color_back);
}

}  // namespace
