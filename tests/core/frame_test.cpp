/*
 * Tests what surrounds the game proper in each frame: the clock that scales time, input, screen
 * shake, particles, the wipe between rooms, music and the network check. Some clock tests drive a
 * bare Clock with chosen frame lengths; the rest run a Harness in a quiet room and read the global
 * state after each frame. time_mod is set to 0 to stand for a pause, which shows what must stop
 * then and what must carry on.
 */
#include <gtest/gtest.h>

#include "core/camera.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/input_flags.h"
#include "core/layers.h"
#include "core/music.h"
#include "core/particle_types.h"
#include "core/platform.h"
#include "core/settings.h"
#include "engine/frame_pacer.h"
#include "tools/harness/harness.h"

namespace {

// Halves go to the even tenth: 0.05 becomes 0, 0.25 becomes 0.2 and 0.75 becomes 0.8. A frame only
// 2% longer makes 0.051 of the first, which rounds up to 0.1.
TEST(Clock, TheStepIsRoundedToTenthsWithHalvesToEven) {
    const struct {
        double frames, time_mod, step;
    } cases[] = {{1, 1, 1},    {2, 1, 2},         {1.04, 1, 1},   {1.06, 1, 1.1}, {1, 0, 0},
                 {1, 0.05, 0}, {1.02, 0.05, 0.1}, {1, 0.25, 0.2}, {1, 0.75, 0.8}};
    for (const auto& [frames, time_mod, step] : cases) {
        Clock clock{.time_mod = time_mod};
        clock.advance(frames / 60);
        EXPECT_DOUBLE_EQ(clock.time_delta, step) << frames << " at " << time_mod;
    }
}

TEST(Clock, AHitStopLastsItsLengthInSlowedTimeAndWaitsOutAPause) {
    const struct {
        double factor, length;
        int frames;
    } cases[] = {{0.1, 1, 10}, {0.2, 4, 20}, {0.1, 12, 120}};
    Harness game;
    game.enter_room(rm_highscore);
    for (const auto& [factor, length, frames] : cases) {
        hit_stop(factor, length);
        // These 30 paused frames must not use up any of the hit-stop. Its length is spent at the
        // slowed rate, so a length of 1 at a factor of 0.1 lasts 10 frames.
        game_clock.time_mod = 0;
        game.run(30);
        game_clock.time_mod = 1;
        game.run(frames);
        EXPECT_DOUBLE_EQ(time_delta(), factor);
        game.run();
        EXPECT_EQ(time_delta(), 1);
    }
}

TEST(Clock, AHitStopEndsOnTimeWhenItsStepRoundsToNothing) {
    Clock clock{.time_mod2 = 0.1, .time_mod2_count = 1};
    int frames = 0;
    // A frame here is 60 / 144 of a step, or 0.0417 after the factor, which rounds to 0. Counting
    // that would never end, so the countdown has to use the exact value: 1 / 0.0417 = 24 frames.
    for (; clock.time_mod2 != 1 && frames < 100; ++frames) clock.advance(1.0 / 144);
    EXPECT_EQ(frames, 24);
}

// The window's steps come from the pacer, whose period is rounded to nanoseconds: an on-time frame must still be one
// whole step, or the Break's slow motion creeps instead of nearly freezing and short hit-stops end early.
TEST(Clock, OnTimeFramesFromThePacerAreWholeSteps) {
    FramePacer pacer(FramePacer::Time{});
    // Beginning each frame exactly at its deadline leaves the rounding of the period as the sole
    // source of error.
    const auto on_time = [&] { return pacer.begin_frame(pacer.deadline()); };

    Clock break_cut_in{.time_mod = 0.05};
    for (int frame = 0; frame < 50; ++frame) {
        break_cut_in.advance(on_time());
        EXPECT_EQ(break_cut_in.time_delta_true, 1);
        // 0.05 lies exactly between two tenths and goes down to 0. Even a tiny excess in the frame
        // length would tip it up to 0.1.
        EXPECT_EQ(break_cut_in.time_delta, 0);
    }

    Clock level_select{.time_mod2 = 0.25, .time_mod2_count = 2};
    int frames = 0;
    for (; level_select.time_mod2 != 1 && frames < 100; ++frames) level_select.advance(on_time());
    // Each step of 0.25 rounds to 0.2, so a length of 2 takes 10 frames. Rounded up to 0.3, it
    // would be over in 7.
    EXPECT_EQ(frames, 10);
}

// A frame that the pacer begins a little after its deadline is a little longer than 1/60 s, and then the Break's slow
// motion rounds up to a tenth of a step: the cut-in creeps on such frames rather than freezing the battle outright.
TEST(Clock, TheBreakCutInCreepsOnFramesALittleLongerThanAPeriod) {
    using namespace std::chrono_literals;
    FramePacer pacer(FramePacer::Time{});
    Clock break_cut_in{.time_mod = 0.05};
    const struct {
        std::chrono::microseconds late;
        double step;
    } frames[] = {{0us, 0}, {200us, 0.1}, {200us, 0}, {1000us, 0.1}, {0us, 0}, {3000us, 0.1}, {2000us, 0}};
    for (const auto& [late, step] : frames) {
        // What counts is how much later a frame begins than the one before: 200 us after an
        // on-time frame makes a long frame, but a second 200 us makes one of ordinary length, and
        // 2000 after 3000 a short one.
        break_cut_in.advance(pacer.begin_frame(pacer.deadline() + late));
        EXPECT_EQ(break_cut_in.time_delta, step) << late.count() << " us late";
    }

    // So it goes in the window, where no wake-up is exactly on time.
    int creeping = 0;
    for (int frame = 0; frame < 30; ++frame) {
        break_cut_in.advance(pacer.wait());
        creeping += break_cut_in.time_delta > 0;
    }
    EXPECT_GT(creeping, 0);
}

// Gives each test a fresh Harness, already in the highscore room.
class Frame : public testing::Test {
protected:
    Frame() { game.enter_room(rm_highscore); }

    void push_stick(Vec to) {
        devices.pads[0].connected = true;
        devices.pads[0].stick = to;
        game.run();
    }

    Harness game;
};

TEST_F(Frame, AStickPushPressesOnceAndBothDirectionsShareTheLatch) {
    push_stick({1, 0});
    EXPECT_TRUE(input.is_dpad_right && input.is_dpad_right_pressed);
    push_stick({1, 0});
    EXPECT_TRUE(input.is_dpad_right && !input.is_dpad_right_pressed);
    // Going straight from right to left counts as held but not as pressed, as the stick never came
    // back to rest sideways.
    push_stick({-1, 0});
    EXPECT_TRUE(input.is_dpad_left && !input.is_dpad_left_pressed);
    push_stick({0, -1});
    EXPECT_TRUE(input.is_dpad_up_pressed);
    // The slight lean to the left must not take the sideways latch, or the full push that follows
    // would not count as a press.
    push_stick({-0.3, -1});
    EXPECT_TRUE(input.is_dpad_up && !input.is_dpad_up_pressed);
    push_stick({-1, 0});
    EXPECT_TRUE(input.is_dpad_left_pressed);
}

// The outcome depends on the balance of the two axes as well as on how far the stick is pushed:
// {0.3, 0.5} gives both directions, while the stronger {0.5, 0.9} gives neither.
TEST_F(Frame, ADiagonalIsMostlySideways) {
    const struct {
        Vec stick;
        bool right, down;
    } cases[] = {{{0.6, 0.6}, true, false},
                 {{0.3, 0.5}, true, true},
                 {{0.1, 0.9}, false, true},
                 {{0.5, 0.9}, false, false},
                 {{0.2, 0.4}, false, false}};
    for (const auto& [stick, right, down] : cases) {
        push_stick(stick);
        EXPECT_EQ(std::pair(input.is_dpad_right, input.is_dpad_down), std::pair(right, down)) << stick.x;
    }
}

TEST_F(Frame, ThePadInSlotFourWinsAndConfirmsWithItsRightButton) {
    devices.pads[4].connected = true;
    devices.pads[4][PadButton::face1].set(true);
    // This connects the pad in slot 0 and pushes its stick, which has to go unnoticed while slot 4
    // is connected.
    push_stick({1, 0});
    EXPECT_FALSE(input.is_dpad_right || input.is_select);
    devices.pads[4][PadButton::face2].set(true);
    game.run();
    EXPECT_TRUE(input.is_select_pressed);
}

TEST(Keyboard, IsReadEverywhereButOnIos) {
    for (OsKind os : {os_kind_linux, os_kind_android, os_kind_ios}) {
        Harness game({.os = os});
        game.hold(Key::a);
        game.press(Key::space);
        EXPECT_EQ(input.is_dpad_left, os != os_kind_ios);
        EXPECT_EQ(input.is_select_pressed, os != os_kind_ios);
    }
}

TEST_F(Frame, AShakeDiesAwayAndMovesTheViewEverySecondFrameAtMost) {
    shake.set(0, 8);
    int jittered = 0;
    for (int frame = 0; frame < 16; ++frame) {
        game.run();
        EXPECT_EQ(screen.view_corner, (Vec{-168, -7}) + camera_jitter());
        // A jitter of zero may turn up on any frame, so only the frames that do move are held to
        // the even beat.
        if (camera_jitter() == Vec{}) continue;
        ++jittered;
        EXPECT_EQ(frame % 2, 0);
    }
    EXPECT_GT(jittered, 0);
    EXPECT_GT(shake.shakey, 0);
    // The shake is still above zero after 16 frames and comes to rest at exactly zero on the 17th.
    game.run();
    EXPECT_EQ(shake.shakey, 0);
}

TEST_F(Frame, ParticlesAgeByScaledTime) {
    emit(part_sys_effects, part_flash, {});
    game_clock.time_mod = 0.5;
    // At half speed nine frames make 4.5 steps and the tenth completes 5, which is when the flash
    // ends.
    game.run(9);
    EXPECT_EQ(part_sys_effects->count(), 1);
    game.run();
    EXPECT_EQ(part_sys_effects->count(), 0);
}

TEST_F(Frame, AWipeTakesSixteenDrawsEvenWhilePausedAndAcrossASwitchToTheCrt) {
    auto& wipe = spawn<hud_pixel_fade>({}, layer::fade);
    game.run();
    game_clock.time_mod = 0;
    for (auto [slide, end] :
         {std::pair(pixel_fade_revealing, pixel_fade_shown), {pixel_fade_covering, pixel_fade_covered}}) {
        wipe.state = slide;
        game.run(7);
        // Switches the CRT in mid-wipe, one way in the first round and back in the second. The 7
        // draws before it and the 8 after it add up to 15, so the next one must finish the slide.
        settings.crt_enabled = !settings.crt_enabled;
        game.run(8);
        EXPECT_EQ(wipe.state, slide);
        game.run();
        EXPECT_EQ(wipe.state, end);
    }
}

TEST_F(Frame, ATrackResumesAtItsLoopPointUntilItIsStopped) {
    EXPECT_TRUE(start_bgm(6));
    // Asking for the track already playing changes nothing and returns false.
    EXPECT_FALSE(start_bgm(6));
    EXPECT_DOUBLE_EQ(mixer().gain(music.bgm), 0.125);

    // Stopping the mixer directly looks like the track running out: the music code has not been
    // told to stop, so it starts the track again at its loop point. The tolerance of 0.02 s leaves
    // room for the one frame played since.
    mixer().stop(music.bgm);
    game.run();
    EXPECT_NEAR(mixer().position(music.bgm), 13.7, 0.02);

    stop_bgm();
    mixer().stop(music.bgm);
    game.run();
    EXPECT_FALSE(mixer().is_playing(music.bgm));
    EXPECT_TRUE(start_bgm(6));
    EXPECT_EQ(mixer().position(music.bgm), 0);
}

// The system is asked at the poll itself, so a change shows by the next poll, paused or not. A poll comes when its
// count of 120 has run out, every 121 frames.
TEST_F(Frame, TheNetworkIsAskedEvery120FramesAlsoWhilePaused) {
    // Static, so that the lambda can use them without a capture. They outlive the test, hence the
    // reset below.
    static int asked;
    static bool online;
    asked = 0;
    host.network_status = [] {
        ++asked;
        return online;
    };
    game_clock.time_mod = 0;
    for (const bool now : {false, true, false}) {
        online = now;
        game.run(121);
        EXPECT_EQ(platform.os_online, now);
    }
    EXPECT_EQ(asked, 3);
}

// A silent track is started over rather than resumed, also when it has ended.
TEST_F(Frame, AtMusicVolumeZeroAnEndedTrackStartsFromTheBeginning) {
    settings.option_music = 0;
    EXPECT_TRUE(start_bgm(6));
    for (int pass = 0; pass < 2; ++pass) {
        mixer().stop(music.bgm);
        game.run();
        EXPECT_TRUE(mixer().is_playing(music.bgm));
        // A resumed track would be at its loop point, 13.7 s in, so a position below 1 proves a
        // fresh start. The second pass shows that it happens again each time the track ends.
        EXPECT_LT(mixer().position(music.bgm), 1);
        EXPECT_EQ(music.bgm_play_count, 0);
    }
}

}  // namespace
