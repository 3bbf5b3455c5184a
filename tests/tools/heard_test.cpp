#include "tools/heard/heard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace heard {
namespace {

// Two seconds of each note in turn, with `harmonics` partials falling off as 1/n.
Signal tune(std::initializer_list<double> hertz, int harmonics) {
    Signal signal;
    for (double pitch : hertz) {
        for (std::size_t i = 0; i < synth::to_samples(2); ++i) {
            double sample = 0;
            for (int n = 1; n <= harmonics; ++n) {
                sample += std::sin(2 * std::numbers::pi * pitch * n * static_cast<double>(i) / synth::sample_rate) / n;
            }
            signal.push_back(static_cast<float>(0.1 * sample));
        }
    }
    return signal;
}

// The same notes on another instrument are nearer in harmony than the same instrument in another key, and nearer in
// timbre the other way round.
TEST(Likeness, TellsTimbreFromHarmony) {
    std::vector<Portrait> portraits{portrait(tune({293.7, 370, 440}, 1)), portrait(tune({293.7, 370, 440}, 8)),
                                    portrait(tune({311.1, 392, 466.2}, 1)), portrait(tune({261.6, 329.6, 392}, 8))};
    standardise(portraits);
    EXPECT_LT(harmony_distance(portraits[0], portraits[1]), harmony_distance(portraits[0], portraits[2]));
    EXPECT_LT(timbre_distance(portraits[0], portraits[2]), timbre_distance(portraits[0], portraits[1]));
}

// The same tune a fourth higher is far in harmony as it sounds, and the same in any key; a tune in the minor is not.
TEST(Likeness, InAnyKeyATuneIsItselfMoved) {
    const Portrait major = portrait(tune({293.7, 370, 440}, 3));
    const Portrait moved = portrait(tune({392, 493.9, 587.3}, 3));
    const Portrait minor = portrait(tune({293.7, 349.2, 440}, 3));
    EXPECT_LT(harmony_distance_in_any_key(major, moved), harmony_distance(major, moved) / 10);
    EXPECT_GT(harmony_distance_in_any_key(major, minor), 5 * harmony_distance_in_any_key(major, moved));
}

// A ring laid over a start's rest raises its level there; the same start, a little changed, barely does.
TEST(Stray, ARingOverARestShowsAndASmallChangeDoesNot) {
    const Signal note = tune({440}, 3);
    Channels meant{note, note};
    for (Signal& channel : meant) std::fill(channel.begin(), channel.begin() + synth::to_samples(0.5), 0.0F);
    Channels ringing = meant;
    Channels changed = meant;
    for (std::size_t c = 0; c < 2; ++c) {
        for (std::size_t i = 0; i < synth::to_samples(0.5); ++i) ringing[c][i] = note[i] * 0.1F;
        for (float& sample : changed[c]) sample *= 1.01F;
    }
    EXPECT_GT(stray(ringing, meant, 1).louder_db, 20);
    EXPECT_LT(stray(changed, meant, 1).louder_db, 0.2);
}

}  // namespace
}  // namespace heard
