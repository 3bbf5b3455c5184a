#include "engine/frame_pacer.h"

#include <thread>

#include "engine/world.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr auto period = std::chrono::round<FramePacer::Time::duration>(Seconds(1 / frames_per_second));
constexpr auto slack = period / 2;
constexpr std::chrono::milliseconds stall{250};

}  // namespace

FramePacer::FramePacer(Time start) : last(start), due(start + period) {}

double FramePacer::wait() {
    const Time ready = std::chrono::steady_clock::now();
    if (ready >= due) return begin_frame(ready);
    std::this_thread::sleep_until(due);
    return wake(std::chrono::steady_clock::now());
}

double FramePacer::wake(Time now) {
    return begin_frame(now - due > slack ? now : due);
}

double FramePacer::begin_frame(Time now) {
    const auto elapsed = now - last;
    last = now;
    // The game has already stepped over a long frame's time, so there is no hurrying to make up for it.
    due = (now - due > slack ? now : due) + period;
    return Seconds(elapsed > stall ? period : elapsed).count();
}
