#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

// Our own generator and distributions, so that a seed gives the same fight on every platform. For the same reason,
// never draw twice among one call's arguments, whose order is the compiler's choice; braces keep their order.
class Random {
public:
    constexpr explicit Random(std::uint64_t seed = 0) : state(seed) {}

    // A whole number from `low` to `high`, both included. Bounds that aren't whole lose their fraction.
    int whole(double low, double high);
    // From `low` up to, but not including, `high`.
    double real(double low, double high);
    bool one_in(int chances) { return whole(1, chances) == 1; }
    // -1 or 1.
    int side() { return one_in(2) ? -1 : 1; }

    template <class Range>
    auto pick(const Range& options) {
        return std::begin(options)[whole(0, static_cast<double>(std::size(options)) - 1)];
    }
    template <class T>
    T pick(std::initializer_list<T> options) {
        return pick<std::initializer_list<T>>(options);
    }

    template <class Range>
    void shuffle(Range& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[whole(0, last)]);
        }
    }

    bool operator==(const Random&) const = default;

private:
    std::uint64_t next();

    std::uint64_t state;
};

// Decides the fight.
inline Random rng;
// Decides what only looks or sounds different (particles, pitch, shake), so that it never disturbs the fight.
inline Random fx_rng;

void seed_random(std::uint64_t seed);
