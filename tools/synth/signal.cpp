/*
 * The arithmetic on samples that the rest of the synth builds on: units, levels, mixing, filters
 * and echoes. Most of it changes a signal in place and keeps its length, so callers make room
 * beforehand.
 */
#include "tools/synth/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Remembers its level from sample to sample, so each pass over a signal needs a fresh one.
class OnePole {
public:
    explicit OnePole(double hertz) : rate_(1 - std::exp(-2 * std::numbers::pi * hertz / sample_rate)) {}

    float low_pass(float sample) {
        // The tiny offset keeps a long silence from decaying into denormal numbers, which are slow.
        level_ += rate_ * (sample - level_) + 1e-20;
        return static_cast<float>(level_);
    }

private:
    double rate_;
    double level_ = 0;
};

// Takes an iterator so that a reverse one fades the end. A length of 4 gives the factors 0, 0.25,
// 0.5 and 0.75.
template <typename Iterator>
void fade_from_silence(Iterator sample, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) *sample++ *= static_cast<float>(i) / static_cast<float>(length);
}

}  // namespace

// Negative times count as 0, since they have no place in an unsigned type.
std::size_t to_samples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sample_rate));
}

double from_db(double decibels) {
    return std::pow(10, decibels / 20);
}

double to_db(double factor) {
    return 20 * std::log10(factor);
}

double peak(std::span<const float> signal) {
    float highest = 0;
    for (float sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

bool is_silent(std::span<const float> signal) {
    constexpr double faintest_db = -100;
    return peak(signal) < from_db(faintest_db);
}

double rms(std::span<const float> signal) {
    double energy = 0;
    for (float sample : signal) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(signal.size()));
}

// Whatever would reach past the end of `target` is dropped.
void mix_into(Signal& target, const Signal& source, std::size_t at, double gain) {
    const auto factor = static_cast<float>(gain);
    for (std::size_t i = 0; i < source.size() && at + i < target.size(); ++i) target[at + i] += source[i] * factor;
}

void amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample *= static_cast<float>(gain);
}

void round_peaks(Signal& signal, double ceiling) {
    // Samples up to the knee stay as they are; louder ones bend towards the ceiling. With a
    // ceiling of 1, a sample of 1 becomes about 0.93.
    const double knee = ceiling * 0.7;
    for (float& sample : signal) {
        const double excess = std::abs(sample) - knee;
        if (excess <= 0) continue;
        const double rounded = knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee));
        sample = static_cast<float>(std::copysign(rounded, sample));
    }
}

void high_pass(Signal& signal, double hertz) {
    OnePole filter(hertz);
    for (float& sample : signal) sample -= filter.low_pass(sample);
}

// Returns the repeats without the sound itself. The filter sits inside the feedback, so each
// repeat is duller than the one before.
Signal echoes(const Signal& signal, double seconds, double feedback) {
    constexpr double damping_hertz = 3500;
    const std::size_t delay = to_samples(seconds);
    OnePole damping(damping_hertz);
    Signal repeats(signal.size());
    for (std::size_t i = delay; i < signal.size(); ++i) {
        repeats[i] = damping.low_pass(signal[i - delay] + repeats[i - delay] * static_cast<float>(feedback));
    }
    return repeats;
}

void remove_offset(Signal& signal) {
    constexpr double rumble_hertz = 25;
    high_pass(signal, rumble_hertz);
}

void tidy_ends(Signal& signal) {
    // Comes before the fades, as the filter could lift the ends off zero again.
    remove_offset(signal);
    fade_from_silence(signal.begin(), std::min(signal.size(), to_samples(0.002)));
    fade_from_silence(signal.rbegin(), std::min(signal.size(), to_samples(0.008)));
}

}  // namespace synth
