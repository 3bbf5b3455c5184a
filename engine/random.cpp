/*
 * Steps a 64-bit state and scrambles it into raw bits, from which both kinds of draw are made.
 * Seeding replaces the two shared generators together, the second from a scrambled form of the
 * seed.
 */
#include "engine/random.h"

#include "engine/numbers.h"

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::whole(double low, double high) {
    const auto [first, last] = std::minmax({std::trunc(low + sign(low) * tolerance),  //
                                            std::trunc(high + sign(high) * tolerance)});
    // For bounds 1 and 3 the draw lies in [0, 3), so it floors to 0, 1 or 2.
    return static_cast<int>(first + std::floor(real(0, last - first + 1)));
}

double Random::real(double low, double high) {
    return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
}

void seed_random(std::uint64_t seed) {
    rng = Random(seed);
    fx_rng = Random(~seed * 0x2545f4914f6cdd1d);
}
