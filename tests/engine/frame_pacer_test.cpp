#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FramePacer, OversleepingDoesNotAddUp) {
    FramePacer pacer(FramePacer::Time{});
    double seconds = 0;
    for (int frame = 0; frame < 600; ++frame) seconds += pacer.begin_frame(pacer.deadline() + 2ms);
    EXPECT_NEAR(seconds, 10.002, 1e-6);
}

// Up to half a period late the deadlines stay put: a late frame is as long as it was, and the next one as much shorter.
TEST(FramePacer, AFrameIsAsLongAsItWasAndALateOneShortensTheNext) {
    struct Case {
        std::chrono::microseconds late;
        double step;
    };
    FramePacer pacer(FramePacer::Time{});
    const auto first_deadline = pacer.deadline();
    double seconds = 0;
    int frame = 0;
    for (const auto& [late, step] : {Case{0ms, 1.0 / 60},
                                     {5ms, 1.0 / 60 + 0.005},
                                     {1ms, 1.0 / 60 - 0.004},
                                     {8ms, 1.0 / 60 + 0.007},
                                     {0ms, 1.0 / 60 - 0.008},
                                     {300us, 1.0 / 60 + 0.0003}}) {
        const double reported = pacer.begin_frame(pacer.deadline() + late);
        EXPECT_NEAR(reported, step, 1e-6) << "frame " << frame;
        seconds += reported;
        ++frame;
        EXPECT_EQ(pacer.deadline() - first_deadline, frame * (first_deadline - FramePacer::Time{}));
    }
    EXPECT_NEAR(seconds, 6.0 / 60 + 0.0003, 1e-6);
}

// More than half a period late, it is no use keeping to the old deadlines: the next one is a period after the late
// frame, which is reported in full.
TEST(FramePacer, AFrameOverHalfAPeriodLateMovesTheDeadlines) {
    for (const auto late : {9ms, 20ms, 100ms}) {
        FramePacer pacer(FramePacer::Time{});
        const auto period = pacer.deadline() - FramePacer::Time{};
        const FramePacer::Time began = pacer.deadline() + late;
        EXPECT_NEAR(pacer.begin_frame(began), 1.0 / 60 + std::chrono::duration<double>(late).count(), 1e-6);
        EXPECT_EQ(pacer.deadline(), began + period);
        EXPECT_NEAR(pacer.begin_frame(pacer.deadline()), 1.0 / 60, 1e-6);
    }
}

// Frames that all run long, each by as much, are reported as long as they were, whether or not the deadlines move.
TEST(FramePacer, FramesThatRunLongAreReportedAsLongAsTheyWere) {
    for (const auto frame : {17ms, 20ms, 25ms, 100ms}) {
        FramePacer pacer(FramePacer::Time{});
        for (int count = 1; count <= 60; ++count) {
            EXPECT_NEAR(pacer.begin_frame(FramePacer::Time{count * frame}),
                        std::chrono::duration<double>(frame).count(), 1e-6)
                << frame.count() << " ms, frame " << count;
        }
    }
}

TEST(FramePacer, ASlowFrameIsReportedInFullAStallAsOneFrameAndNeitherIsMadeUpFor) {
    for (const auto& [length, reported] : {std::pair{250ms, 0.25}, {251ms, 1.0 / 60}}) {
        FramePacer pacer(FramePacer::Time{});
        EXPECT_NEAR(pacer.begin_frame(FramePacer::Time{length}), reported, 1e-6);
        EXPECT_NEAR(pacer.begin_frame(pacer.deadline()), 1.0 / 60, 1e-6);
    }
}
