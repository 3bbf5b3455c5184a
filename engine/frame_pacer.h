#pragma once

#include <chrono>

// Paces frames by absolute deadlines, so that oversleeping one frame doesn't delay all that follow.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FramePacer(Time start = std::chrono::steady_clock::now());

    // Waits until the next frame is due, and begins it.
    double wait();

    Time deadline() const { return due; }
    // Begins a frame at `now`, and returns the seconds since the last one began, as they were measured: a frame that
    // begins a little late is a little longer, and the next one as much shorter, since the deadlines stay put. Only a
    // frame more than half a period late moves them, as there is no hurrying to make up for it. A stall, such as a
    // suspended laptop, counts as one frame.
    double begin_frame(Time now);

private:
    Time last;
    Time due;
};
