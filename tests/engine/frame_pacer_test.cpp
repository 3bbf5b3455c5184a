#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FramePacer, OversleepingDoesNotAddUp) {
    FramePacer pacer(FramePacer::Time{});
    double seconds = 0;
    for (int frame = 0; frame < 600; ++frame) seconds += pacer.begin_frame(pacer.deadline() + 2ms);
    EXPECT_NEAR(seconds, 10.002, 1e-6);
}

TEST(FramePacer, WakingALittleLateLeavesTheStepsEven) {
    FramePacer pacer(FramePacer::Time{});
    for (const auto late : {0ms, 5ms, 1ms, 8ms, 0ms}) EXPECT_NEAR(pacer.wake(pacer.deadline() + late), 1.0 / 60, 1e-6);
    EXPECT_NEAR(pacer.wake(pacer.deadline() + 20ms), 1.0 / 60 + 0.02, 1e-6);
}

TEST(FramePacer, ASlowFrameIsReportedInFullAStallAsOneFrameAndNeitherIsMadeUpFor) {
    for (const auto& [length, reported] : {std::pair{250ms, 0.25}, {251ms, 1.0 / 60}}) {
        FramePacer pacer(FramePacer::Time{});
        EXPECT_NEAR(pacer.begin_frame(FramePacer::Time{length}), reported, 1e-6);
        EXPECT_NEAR(pacer.begin_frame(pacer.deadline()), 1.0 / 60, 1e-6);
    }
}
