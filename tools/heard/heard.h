#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "tools/synth/signal.h"

// How the baked tracks sound to a player: what a start carries that was never played, how a seam matches the track
// played straight on, band by band, and how alike two tracks are in timbre and in harmony. Levels are in dB.
namespace heard {

using synth::Signal;
using Channels = std::vector<Signal>;

// The stream's rise out of silence, as the game plays a first start.
void fade_in(Channels& channels);

// `played` against `meant` over their first `seconds`, in windows of 50 ms: the difference is what was never played.
// Perceptual coding leaves a difference too, but hardly changes the level; a ring laid over the start raises it.
struct Stray {
    double loudest_db = -120;  // dBFS: the loudest window of the difference
    double louder_db = 0;      // the most `played` is louder than `meant` in a window where it is above -70 dBFS
    double music_db = -120;    // dBFS: `meant` in that window
    double at_seconds = 0;     // where that window begins
};
Stray stray(const Channels& played, const Channels& meant, double seconds);

// Octave bands, by their middle in hertz, where a seam is compared.
inline constexpr std::array<double, 8> band_hertz{63, 125, 250, 500, 1000, 2000, 4000, 8000};

// The largest difference in level between `played` and `meant`, in any band and any window of `window_seconds`,
// over the samples from `from` on. Bands where `meant` is below -90 dBFS are left out, as only noise is there.
double worst_band_difference(const Channels& played, const Channels& meant, std::size_t from, double window_seconds);

// A track's timbre, from its mel cepstrum (the spread of its spectrum, loudness aside), and its harmony, from its
// chroma (how its sound shares out among the twelve pitch classes): each as the means and spreads over its frames, of
// 46 ms for the timbre and of 186 ms for the harmony, whose bins must tell a semitone down to the bass.
struct Portrait {
    std::vector<double> timbre;
    std::vector<double> harmony;
};
Portrait portrait(const Signal& mono);

// Each figure of every portrait as a count of its spread over all of them, so that every figure weighs the same.
void standardise(std::vector<Portrait>& portraits);

double timbre_distance(const Portrait& a, const Portrait& b);
double harmony_distance(const Portrait& a, const Portrait& b);
// As a listener hears two tracks that are apart in time, for whom the same tune in another key is the same tune: the
// nearest the harmonies of two portraits come when one is moved by any number of semitones. Of portraits that were not
// standardised, since that weighs each pitch class on its own.
double harmony_distance_in_any_key(const Portrait& a, const Portrait& b);

// A picture of `seconds` of the sound from `from` on: time to the right, pitch upward on a scale of octaves from
// 40 Hz to 16 kHz, the level in colour from -100 dBFS (black) to -10 (white).
void write_spectrogram(const Signal& mono, double from, double seconds, const std::filesystem::path& png);

}  // namespace heard
