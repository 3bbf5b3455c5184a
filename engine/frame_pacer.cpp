#include "engine/frame_pacer.h"

#include <thread>

#include "engine/world.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr auto period = std::chrono::round<FramePacer::Time::duration>(Seconds(1 / frames_per_second));
constexpr std::chrono::milliseconds stall{250};

}  // namespace

FramePacer::FramePacer(Time start) : last(start), due(start + period) {}

double FramePacer::wait() {
    std::this_thread::sleep_until(due);
    return begin_frame(std::chrono::steady_clock::now());
}

double FramePacer::begin_frame(Time now) {
    const auto elapsed = now - last;
    last = now;
    // The game has already stepped over a long frame's time, so there is no hurrying to make up for it.
    due = (now - due > period / 2 ? now : due) + period;
    return Seconds(elapsed > stall ? period : elapsed).count();
}
