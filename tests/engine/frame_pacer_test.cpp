#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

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

// Sleeps that overshoot more and more every frame are taken as on time until one wakes over half a period late.
TEST(FramePacer, LatenessWithinHalfAPeriodIsCarriedToTheFrameThatIsTrulyLate) {
    FramePacer pacer(FramePacer::Time{});
    double seconds = 0;
    std::vector<double> steps;
    for (int frame = 1; frame <= 60; ++frame) {
        const double step = pacer.wake(FramePacer::Time{frame * 20ms});
        seconds += step;
        if (std::abs(step - 1.0 / 60) > 1e-6) steps.push_back(step);
    }
    EXPECT_NEAR(seconds, 1.2, 1.0 / 120);
    EXPECT_EQ(steps.size(), 20);
    for (const double step : steps) EXPECT_NEAR(step, 0.02 * 3 - 2.0 / 60, 1e-6);
}

// A frame that is ready only after its deadline did not wait: it took as long as it took, even a little too long.
TEST(FramePacer, AFrameThatRanLongIsReportedAsLongAsItWas) {
    struct Case {
        std::chrono::microseconds frame;
        double step;
    };
    for (const auto& [frame, step] : {Case{17ms, 0.017}, {20ms, 0.02}, {25ms, 0.025}, {100ms, 0.1}}) {
        FramePacer pacer(FramePacer::Time{});
        double seconds = 0;
        for (int count = 1; count <= 60; ++count) {
            const FramePacer::Time ready{count * frame};
            const double reported = pacer.begin_after(ready, ready);
            EXPECT_NEAR(reported, step, 1e-6) << frame.count() << " us, frame " << count;
            seconds += reported;
        }
        EXPECT_NEAR(seconds, 60 * step, 1e-6);
    }
}

// A frame that waited is begun on its deadline, and one after a stall on the next.
TEST(FramePacer, AFrameThatWaitedBeginsOnItsDeadlineAlsoAfterAStall) {
    FramePacer pacer(FramePacer::Time{});
    EXPECT_NEAR(pacer.begin_after(pacer.deadline() - 5ms, pacer.deadline() + 2ms), 1.0 / 60, 1e-6);
    const FramePacer::Time woke = pacer.deadline() + 1s;
    EXPECT_NEAR(pacer.begin_after(woke, woke), 1.0 / 60, 1e-6);
    EXPECT_NEAR(pacer.begin_after(woke + 10ms, pacer.deadline()), 1.0 / 60, 1e-6);
    EXPECT_NEAR(pacer.begin_after(pacer.deadline() + 3ms, pacer.deadline() + 3ms), 1.0 / 60 + 0.003, 1e-6);
}
