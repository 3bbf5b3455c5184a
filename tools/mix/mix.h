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

// From `low_hertz` up to, and not including, `high_hertz`.
struct Band {
    double low_hertz = 0;
    double high_hertz = 0;
};
// The octaves of `band_hertz`, each from where the one below ends; the lowest from 44 Hz, the highest up to the
// Nyquist frequency.
std::vector<Band> octaves();
// The octave with `hertz` in its middle: a pure tone is hidden by what lies near its own pitch, so that is where it
// must stand out, wherever the octaves of `band_hertz` happen to split.
Band octave_around(double hertz);

// Energy in each band for every 10 ms, each worked out over 46 ms from there on: a row of frames for each band.
using BandFrames = std::vector<std::vector<double>>;
BandFrames band_frames(std::span<const float> signal, std::span<const Band> bands);
BandFrames band_frames(std::span<const float> signal);  // in the octaves
// Of a stereo pair, the mean of the two ears: a mono effect is as loud in each as in the file.
BandFrames band_frames(const std::vector<Signal>& channels, std::span<const Band> bands);
BandFrames band_frames(const std::vector<Signal>& channels);

// A copy played `pitch` times as fast, as the mixer plays it: each sample read between two of the file's by a
// straight line, with nothing filtered away first.
Signal repitched(const Signal& signal, double pitch);

// The frequency where a signal has the most energy, to within a few hertz: a tone's pitch.
double strongest_hertz(const Signal& signal);

// Where an effect is heard in a band: the frames in which it is there within 20 dB of its loudest, from the first to
// the last of them.
struct Sounding {
    int band = 0;  // of the bands it was looked for in, the one where it has the most energy
    std::size_t first = 0;
    std::size_t count = 0;
    double mean = 0;  // the effect's mean energy in the band over those frames
};
Sounding sounding(std::span<const double> effect);
Sounding sounding(const BandFrames& effect);

struct Standing {
    double hertz = 0;         // the middle of the band where it was measured
    double worst_db = 0;      // over the music, at the worst of the moments
    double low_tenth_db = 0;  // nine moments in ten are at least this
    double median_db = 0;     // at a typical moment
};

// The effect's mean in its band over the time it sounds, against the music's mean in the same band over that same
// time, with the effect starting at `moments` moments of the track drawn at random from `seed`.
Standing stand_out(const Sounding& heard, std::span<const double> music, int moments, unsigned seed);
// In the effect's strongest octave, of the music's frames whose first rows are the octaves.
Standing stand_out(const Signal& effect, const BandFrames& music, int moments, unsigned seed);

// Loudness in LUFS, K-weighted, of channels heard together, over `count` samples from `from`.
class Loudness {
public:
    explicit Loudness(const std::vector<Signal>& channels);
    double over(std::size_t from, std::size_t count) const;
    // The median of every half-second, a tenth of a second apart.
    double median_half_second() const;
    std::size_t size() const { return weighted_.empty() ? 0 : weighted_[0].size(); }

private:
    std::vector<std::vector<double>> weighted_;
};

// Of an effect played at `pitch` through the mixer's straight-line resampler to an output of `output_rate`: the
// energy heard where it does not belong, folded back from above the output's Nyquist frequency or left over from the
// straight lines' corners, against the energy heard where it belongs, in dB.
double stray_db(const Signal& effect, double pitch, int output_rate);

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
