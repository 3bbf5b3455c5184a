#include "engine/frame_pacer.h"

#include <thread>

#include "engine/world.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr auto period = std::chrono::round<FramePacer::Time::duration>(Seconds(1 / frames_per_second));
constexpr auto slack = period / 2;
constexpr std::chrono::milliseconds stall{250};
// A sleep can overshoot by a good part of a millisecond even on an idle system, so it ends this much early and the
// rest is waited out awake.
constexpr std::chrono::microseconds wakeful_end{1000};

}  // namespace

FramePacer::FramePacer(Time start) : last(start), due(start + period) {}

double FramePacer::wait() {
    using std::chrono::steady_clock;
    if (steady_clock::now() < due - wakeful_end) std::this_thread::sleep_until(due - wakeful_end);
    while (steady_clock::now() < due) std::this_thread::yield();
    return begin_frame(steady_clock::now());
}

double FramePacer::begin_frame(Time now) {
    const auto elapsed = now - last;
    last = now;
    due = (now - due > slack ? now : due) + period;
    // Counted in periods, so that an on-time frame is exactly one step: the period itself is rounded to nanoseconds,
    // and 1.00000002 steps would round a Break's slow motion of 0.05 up to a tenth instead of down to nothing.
    const double periods = elapsed > stall ? 1 : std::chrono::duration<double>(elapsed) / period;
    return periods / frames_per_second;
}
