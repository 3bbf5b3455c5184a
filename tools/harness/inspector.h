#pragma once

#include <cstdint>
#include <stdexcept>

// The game has got into a state that it must never be in.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Looks the game over after every frame, in any room, for numbers that aren't finite, bullets outside the walls, and
// what ought to end but doesn't.
class Inspector {
public:
    // Throws a `Fault` when a check fails.
    void inspect();

    // Of the game's state in every frame so far.
    std::uint64_t hash() const { return state_hash; }

private:
    // How long something has been in one state.
    struct Stay {
        int state = 0;
        double seconds = 0;

        double extend(int now, double by) {
            seconds = now == state ? seconds + by : 0;
            state = now;
            return seconds;
        }
    };

    void check_numbers();
    void check_clock();
    void check_round();
    void check_boss();
    void check_power();

    std::uint64_t state_hash = 0;
    double seconds_stopped = 0;
    double seconds_stranded = 0;
    Stay round_stay;
    Stay boss_stay;
};
