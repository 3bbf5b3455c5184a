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
    // Returns the seconds since the last frame began. A stall, such as a suspended laptop, counts as one frame.
    double begin_frame(Time now);
    // The same after a wait. Waking up to half a period late, from a sleep that overshot, counts as on time, or a busy
    // system would make the steps uneven. The time is not lost: the deadlines stay put, so lateness that grows beyond
    // that is reported.
    double wake(Time now);
    // Begins the frame that was ready to wait at `ready` and waited until `now`. One that was ready only after its
    // deadline, because the last frame ran long, did not wait, and is reported as late as it is.
    double begin_after(Time ready, Time now);

private:
    Time last;
    Time due;
};
