#include "bosses/common/reach.h"

#include "combat/arena.h"
#include "combat/boss.h"

namespace {

constexpr double stride = 2;
constexpr double first_tested_length = 40;
constexpr double guide_line_max = 300;

// Segments from one origin, each a stride longer than the one before.
struct Probe {
    Vec origin;
    Vec heading;
    double shortest = 0;

    double length(int index) const { return shortest + index * stride; }
    bool touches(int index, const Bounds& box) const {
        return segment_touches(origin, origin + heading * length(index), box);
    }

    // The first of `count` segments to touch an obstacle, or `count`. What one touches, every longer one does: so a
    // single test rules most obstacles out, and bisection settles the rest.
    template <class Obstacle>
    int first_touch(int count) const {
        for (const Obstacle& obstacle : each<Obstacle>()) {
            const Bounds box = obstacle.bounds();
            if (count == 0 || !touches(count - 1, box)) continue;
            --count;
            for (int low = 0; low < count;) {
                const int middle = (low + count) / 2;
                if (touches(middle, box)) {
                    count = middle;
                } else {
                    low = middle + 1;
                }
            }
        }
        return count;
    }
};

}  // namespace

Reach beam_reach(Vec origin, double angle, double length_max) {
    if (at_most(length_max, first_tested_length)) return {std::min(length_max, first_tested_length), false};

    const Probe probe{origin, along(angle), first_tested_length};
    const int count = static_cast<int>(std::ceil((length_max - tolerance - first_tested_length) / stride));
    const int touch = probe.first_touch<o_summoned_parent>(probe.first_touch<o_wall>(count));
    const bool blocked = touch < count;
    return {probe.length(blocked ? touch + 1 : count), blocked};
}

double guide_line_length(Vec origin, double angle) {
    const Probe probe{origin, along(angle)};
    return probe.length(probe.first_touch<o_wall>(static_cast<int>(guide_line_max / stride)));
}
