#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace synth {

constexpr int sample_rate = 44100;

// One channel, with full scale at 1.
using Signal = std::vector<float>;

std::size_t to_samples(double seconds);
double from_db(double decibels);
double to_db(double factor);

double peak(std::span<const float> signal);
// Nothing reaches -100 dBFS: bringing it up to strength would only make noise of rounding errors.
bool is_silent(std::span<const float> signal);
double rms(std::span<const float> signal);

// Adds `source` to `target` from sample `at` on, as far as `target` reaches.
void mix_into(Signal& target, const Signal& source, std::size_t at, double gain);
void amplify(Signal& signal, double gain);
// Rounds off the peaks that come above 0.7 of `ceiling`, so that none comes past it; what lies below is untouched.
void round_peaks(Signal& signal, double ceiling);
void high_pass(Signal& signal, double hertz);
// The repeats alone, each duller than the last.
Signal echoes(const Signal& signal, double seconds, double feedback);
// Takes out any offset, and the rumble below hearing with it.
void remove_offset(Signal& signal);
// Takes out any offset and fades both ends, so that starting and ending don't click.
void tidy_ends(Signal& signal);

}  // namespace synth
