/*
 * Renders one note by running an oscillator through a low-pass filter and a gain that follows the
 * envelope. render_tone goes through the signal in blocks: it tunes oscillator and filter for the
 * time of the block, then draws its samples one by one. Both keep their state from block to block,
 * so that pitch and corner can move without a break in the wave. Their coefficients start at 0, so
 * tune() must come before the first next().
 */
#include "tools/synth/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/synth/theory.h"

namespace synth {
namespace {

constexpr double turn = 2 * std::numbers::pi;
// Pitch, filter and envelope are worked out once for this many samples.
constexpr std::size_t block = 16;
// Below half the sample rate, where the tangent in LowPass::tune would run off to infinity. It
// also keeps an oscillator's step at 0.45 or less, so the smoothed stretches before and after a
// jump can't overlap.
constexpr double highest_hertz = sample_rate * 0.45;

// Rounding down makes this work for negative phases too: -0.2 becomes 0.8.
double wrap(double phase) {
    return phase - std::floor(phase);
}

// What must be added to a jump of +2 at phase 0 to keep it from aliasing.
double smooth_jump(double phase, double step) {
    // The correction reaches one sample to either side. It is near +1 just before the jump and -1
    // just after, so that a jump from -1 to 1 meets in the middle at 0.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

// Likewise for a corner at phase 0 where the slope grows by 2 a cycle.
double smooth_corner(double phase, double step) {
    const double distance = std::min(phase, 1 - phase);
    return distance < step ? std::pow(1 - distance / step, 3) * step / 3 : 0;
}

// Every wave has a mean of 0 and a power of 1.
class Oscillator {
public:
    // The timbre is held by reference and must outlive the oscillator. Seeding from the pitch
    // makes the noise of a given note come out the same each time.
    Oscillator(const Timbre& timbre, double pitch)
        : timbre_(timbre), random_(static_cast<unsigned>(frequency(pitch) * 1000)) {}

    void tune(double pitch, double time) {
        constexpr double pwm_hertz = 1.3;
        step_ = std::min(frequency(pitch), highest_hertz) / sample_rate;
        // Keeping the duty off 0 and 1 keeps the root in the next line above 0.
        duty_ = std::clamp(timbre_.duty + timbre_.pwm * std::sin(turn * pwm_hertz * time), 0.05, 0.95);
        // A pulse of height 2 has a power of 4 * duty * (1 - duty) about its mean, and this is one
        // over the root of that: 1 at a duty of 0.5, and about 2.29 at 0.05.
        pulse_gain_ = 0.5 / std::sqrt(duty_ * (1 - duty_));
        fm_ = timbre_.fm * std::exp(-time / timbre_.decay);
    }

    double next() {
        // Only this copy is wrapped. The count itself runs on, since the overtone and the metal
        // multiply it by ratios that need not be whole, and would jump if it went back to 0.
        const double phase = wrap(cycles_);
        cycles_ += step_;
        switch (timbre_.wave) {
            case Wave::pulse: return pulse(phase);
            // The quarter turn makes the triangle start at 0 and rise.
            case Wave::triangle: return std::numbers::sqrt3 * triangle(wrap(phase + 0.25));
            case Wave::saw: return std::numbers::sqrt3 * (2 * phase - 1 - smooth_jump(phase, step_));
            case Wave::sine: return std::numbers::sqrt2 * std::sin(turn * phase + overtone());
            case Wave::noise: return noise();
            case Wave::metal: return metal();
        }
        return 0;
    }

private:
    double pulse(double phase) const {
        const double edges = smooth_jump(phase, step_) - smooth_jump(wrap(phase - duty_), step_);
        return pulse_gain_ * ((phase < duty_ ? 2 : 0) - 2 * duty_ + edges);
    }

    double triangle(double phase) const {
        // The slope goes from -4 to 4 at phase 0 and back at 0.5, four times the corner that
        // smooth_corner is made for.
        const double corners = smooth_corner(phase, step_) - smooth_corner(wrap(phase + 0.5), step_);
        return 1 - 4 * std::abs(phase - 0.5) + 4 * corners;
    }

    double overtone() const { return fm_ == 0 ? 0 : fm_ * std::sin(turn * timbre_.ratio * cycles_); }

    // A coin toss several times a cycle, so that noise too has a pitch.
    double noise() {
        constexpr double tosses_per_cycle = 8;
        if (cycles_ >= next_toss_) {
            next_toss_ = cycles_ + 1 / tosses_per_cycle;
            toss_ = random_() > std::minstd_rand::max() / 2 ? 1 : -1;
        }
        return toss_;
    }

    // Square waves at ratios that share no overtones: a cymbal or a blade.
    double metal() const {
        double sum = 0;
        // Each square has a power of 0.25, so the four add up to about 1.
        for (double ratio : {1.0, 1.483, 1.932, 2.546}) sum += wrap(cycles_ * ratio) < 0.5 ? 0.5 : -0.5;
        return sum;
    }

    const Timbre& timbre_;
    std::minstd_rand random_;
    double cycles_ = 0;
    double step_ = 0;
    double duty_ = 0;
    double pulse_gain_ = 0;
    double fm_ = 0;
    double next_toss_ = 0;
    double toss_ = 0;
};

// A two-pole state-variable filter, which stays stable while its corner moves.
class LowPass {
public:
    void tune(double hertz, double resonance) {
        slope_ = std::tan(std::numbers::pi * std::min(hertz, highest_hertz) / sample_rate);
        scale_ = 1 / (1 + slope_ * (slope_ + 1 / resonance));
    }

    double next(double sample) {
        const double band = scale_ * (band_ + slope_ * (sample - low_));
        const double low = low_ + slope_ * band;
        // What is stored is the state for the next sample, not the output. It must be renewed
        // after `low` is worked out, which still needs the old one.
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return low;
    }

private:
    double slope_ = 0;
    double scale_ = 0;
    double band_ = 0;
    double low_ = 0;
};

double envelope(const Timbre& timbre, double time, double held) {
    const double attack = std::min(time / timbre.attack, 1.0);
    const double decay = timbre.sustain + (1 - timbre.sustain) * std::exp(-time / timbre.decay);
    // Stays at 1 until the note is let go. It is squared on return, so halfway through the release
    // a quarter of the gain is left.
    const double release = std::clamp(1 - (time - held) / timbre.release, 0.0, 1.0);
    return attack * decay * release * release;
}

double pitch_offset(const Timbre& timbre, double time, double held, double glide) {
    constexpr double glide_time = 0.035;
    // No vibrato until the delay is over, then growing to full depth at twice the delay: from 0.16
    // to 0.32 seconds by default.
    const double vibrato_depth = timbre.vibrato * std::clamp(time / timbre.vibrato_delay - 1, 0.0, 1.0);
    return timbre.transpose + timbre.slide * time / held + timbre.bend * std::exp(-time / timbre.bend_time) +
           glide * std::exp(-time / glide_time) + vibrato_depth * std::sin(turn * timbre.vibrato_rate * time);
}

}  // namespace

Signal render_tone(const Timbre& timbre, double pitch, double seconds, double glide) {
    constexpr double block_seconds = static_cast<double>(block) / sample_rate;
    // Rounded up to whole blocks, as the inner loop fills a block without looking for the end. A
    // note of 0.52 seconds with its release, about 22932 samples, gets 1434 blocks or 22944.
    Signal signal((to_samples(seconds + timbre.release) / block + 1) * block);
    Oscillator oscillator(timbre, pitch);
    LowPass filter;
    const double level = from_db(timbre.level);
    double gain = 0;
    for (std::size_t start = 0; start < signal.size(); start += block) {
        const double time = static_cast<double>(start) / sample_rate;
        oscillator.tune(pitch + pitch_offset(timbre, time, seconds, glide), time);
        filter.tune(timbre.lowpass * std::exp2(timbre.sweep * std::exp(-time / timbre.sweep_time)), timbre.resonance);
        // The gain moves in a straight line to where the envelope will be at the end of the block.
        // Starting from the gain reached so far leaves no step between blocks, which would be
        // heard as a buzz.
        const double gain_step = (level * envelope(timbre, time + block_seconds, seconds) - gain) / block;
        for (std::size_t i = start; i < start + block; ++i, gain += gain_step) {
            signal[i] = static_cast<float>(gain * filter.next(oscillator.next()));
        }
    }
    if (timbre.highpass > 0) high_pass(signal, timbre.highpass);
    return signal;
}

}  // namespace synth
