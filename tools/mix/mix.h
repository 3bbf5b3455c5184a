#pragma once

#include <array>
#include <span>
#include <vector>

#include "tools/synth/signal.h"
#include "tools/synth/track.h"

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
    double dip_db = 0;    // how much lower the level falls within 20 ms of the seam than it should
    double swell_db = 0;  // how much higher it rises there, as with a click
    double cut_db = 0;    // what is lost of the end's ring-out past those 20 ms, against all of it: 0 is all of it
    double intro_db = 0;  // what the introduction leaves ringing, against the end's ring-out
};

// The end of a track's piece followed by its loop point, `before` and `after` seconds of them, as the game plays
// them: the music stream queues the loop point behind the end and goes on into it unfaded, with the ring laid over it.
std::vector<Signal> play_across_seam(const synth::Track& track, double loop_seconds, double before, double after);

// `played` as `play_across_seam` gives it, and `across` from the same score.
Seam measure_seam(const std::vector<Signal>& played, const synth::AcrossSeam& across, double before);

}  // namespace mix
