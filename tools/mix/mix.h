#pragma once

#include <array>
#include <span>
#include <vector>

#include "tools/synth/signal.h"

// How the game's effects stand in its music, and how its tracks join at their seams. Levels are in dB.
namespace mix {

using synth::Signal;

// Octave bands, by their middle frequency in hertz.
inline constexpr std::array<double, 9> band_hertz{63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

// Energy in each band for every 10 ms, each worked out over 46 ms from there on.
using BandFrames = std::vector<std::array<double, band_hertz.size()>>;
BandFrames band_frames(std::span<const float> signal);

// A copy played `pitch` times as fast, as the mixer plays it.
Signal repitched(const Signal& signal, double pitch);

// The middle of a stereo pair, which is what a mono effect adds itself to.
Signal middle(const std::vector<Signal>& channels);

struct Standing {
    int band = 0;             // where the effect is strongest
    double median_db = 0;     // over the music, at a typical moment of the track
    double low_tenth_db = 0;  // nine moments in ten are at least this
};

// The effect's loudest 46 ms in its strongest band against the music's mean in that band over the time the effect
// sounds (at least a quarter second, the span a listener takes the music's level from), at a moment every second.
Standing stand_out(const Signal& effect, const BandFrames& music);

struct Seam {
    double dip_db = 0;  // how much lower the loudest drop within 20 ms of the seam is than it should be
    double cut_db = 0;  // what is missing after the seam, against what should still be ringing there; 0 is all of it
};

// Both sides of the seam, `before` seconds of them ahead of it: what the game plays, `heard` had it gone straight on,
// and the `ring_out` of the end alone, which starts at the seam.
Seam measure_seam(const std::vector<Signal>& played, const std::vector<Signal>& heard,
                  const std::vector<Signal>& ring_out, double before);

}  // namespace mix
