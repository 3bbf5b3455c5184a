/*
 * Measures how sound would strike a listener, to compare a recording with what was meant or one
 * track with another. Nearly everything rests on `power_spectrum`, whose bins are then grouped in
 * one of three ways: into octave bands for the comparison of recordings, into mel bands for
 * timbre, and into pitch classes for harmony. A portrait sums up a track's timbre and harmony as
 * means and spreads over its frames. Portraits are to be standardised together before their
 * distances are taken, so that no figure outweighs the others by its scale alone. The spectrogram
 * draws the same spectra as a picture.
 */
#include "tools/heard/heard.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include "engine/music_file.h"
#include "tools/synth/fft.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace heard {
namespace {

constexpr std::size_t window = 2048;  // 46 ms
// Harmony wants bins narrower than a semitone down to the bass, where 46 ms gives a bin of five: 186 ms.
constexpr std::size_t chroma_window = 8192;
// Keeps logarithms and divisions away from 0, so digital silence comes out as a finite -120 dB.
constexpr double faintest = 1e-12;  // -120 dB
constexpr double quietest_heard_db = -70;
constexpr double mel_low_hertz = 40;
constexpr double mel_high_hertz = 16000;
constexpr std::size_t mel_bands = 40;
constexpr std::size_t cepstrum_length = 13;  // after the first, which is only loudness
constexpr double chroma_low_hertz = 65;      // c2
constexpr double chroma_high_hertz = 2100;   // c7
constexpr int pitch_classes = 12;

double db(double power) {
    // The factor is 10 because the input is a power, not an amplitude: 0.01 gives -20 dB.
    return 10 * std::log10(std::max(power, faintest));
}

// Of a spectrum of `bins`, half the samples it was taken from.
double hertz_of(std::size_t bin, std::size_t bins = window / 2) {
    // Bins of the short window are sample_rate / 2048 apart. For spectra of the long window the
    // caller must pass their own bin count, or the result is four times too high.
    return static_cast<double>(bin) * synth::sample_rate / static_cast<double>(2 * bins);
}

std::vector<double> hann(std::size_t length) {
    std::vector<double> values(length);
    for (std::size_t i = 0; i < length; ++i) {
        // Divides by the length, not by one less, so the curve is one full period: for 4 samples
        // 0, 0.5, 1, 0.5.
        values[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
    }
    return values;
}

// The mean square of each bin's share of the sound, for the `length` samples (46 ms unless said) from `start` on.
std::vector<double> power_spectrum(const Signal& signal, std::size_t start, std::size_t length = window) {
    static const std::vector<double> short_hann = hann(window);
    static const std::vector<double> long_hann = hann(chroma_window);
    // Only these two shapes exist, so the length must be `window` or `chroma_window`.
    const std::vector<double>& shape = length == window ? short_hann : long_hann;
    // Dividing by the length and by the window's summed squares undoes the gain of the transform
    // and the loss at the tapered edges. The 2 stands in for the mirrored upper half of the
    // spectrum, which is dropped. The bins of a sound thus add up to about its mean square,
    // whatever the window's length.
    const double scale =
        2 / (static_cast<double>(length) * std::inner_product(shape.begin(), shape.end(), shape.begin(), 0.0));
    std::vector<std::complex<double>> values(length);
    // Past the end of the signal there are zeros, so a start near or beyond the end is allowed.
    for (std::size_t i = 0; i < length; ++i) values[i] = start + i < signal.size() ? signal[start + i] * shape[i] : 0;
    synth::fft(values);
    std::vector<double> power(length / 2);
    for (std::size_t bin = 0; bin < power.size(); ++bin) power[bin] = std::norm(values[bin]) * scale;
    return power;
}

// The range must lie within each channel, and neither the count nor the list of channels may be
// empty.
double mean_square(const Channels& channels, std::size_t from, std::size_t count) {
    double sum = 0;
    for (const Signal& channel : channels) {
        for (std::size_t i = from; i < from + count; ++i) sum += channel[i] * channel[i];
    }
    return sum / static_cast<double>(count * channels.size());
}

// Each band's mean square, for every frame of 46 ms a quarter of that apart, both channels together.
std::vector<std::array<double, band_hertz.size()>> band_levels(const Channels& channels, std::size_t from) {
    std::vector<std::array<double, band_hertz.size()>> frames;
    // Only whole frames count: a sound shorter than 2048 samples after `from` gives an empty list.
    for (std::size_t start = from; start + window <= channels[0].size(); start += window / 4) {
        auto& frame = frames.emplace_back();
        frame.fill(0);
        for (const Signal& channel : channels) {
            const std::vector<double> power = power_spectrum(channel, start);
            // Bin 0 is left out, being a constant offset that nobody hears.
            for (std::size_t bin = 1; bin < power.size(); ++bin) {
                for (std::size_t band = 0; band < band_hertz.size(); ++band) {
                    const double ratio = hertz_of(bin) / band_hertz[band];
                    // A band reaches half an octave to either side of its centre: around 1000 Hz
                    // it takes in 707 up to 1414. The upper edge is excluded, so bands an octave
                    // apart share no bin.
                    if (ratio >= 1 / std::numbers::sqrt2 && ratio < std::numbers::sqrt2) {
                        frame[band] += power[bin] / static_cast<double>(channels.size());
                    }
                }
            }
        }
    }
    return frames;
}

double mel(double hertz) {
    // Nearly even steps below 700 Hz and logarithmic ones far above, much as pitch is perceived;
    // 1000 Hz comes out at about 1000.
    return 2595 * std::log10(1 + hertz / 700);
}

// The frames of a track that are not silence: each of its spectra, taken from `length` samples, one after the other.
std::vector<std::vector<double>> sounding_spectra(const Signal& mono, std::size_t length) {
    std::vector<std::vector<double>> spectra;
    // The frames lie end to end without overlap, and a remainder shorter than one frame is
    // dropped.
    for (std::size_t start = 0; start + length <= mono.size(); start += length) {
        std::vector<double> power = power_spectrum(mono, start, length);
        // Pauses are left out, so that the gaps in a track don't shift its means and spreads.
        if (std::accumulate(power.begin(), power.end(), 0.0) > synth::from_db(-80)) spectra.push_back(std::move(power));
    }
    // Also reached when the track is shorter than a single frame. Callers can count on at least
    // one spectrum.
    if (spectra.empty()) throw std::runtime_error("nothing sounds");
    return spectra;
}

std::vector<double> cepstrum(const std::vector<double>& power) {
    const double low = mel(mel_low_hertz);
    // The 40 bands are overlapping triangles with their peaks at 1 to 40 on this scale, and the
    // outer edges at 0 and 41, hence the one more in the divisor.
    const double step = (mel(mel_high_hertz) - low) / (mel_bands + 1);
    std::vector<double> bands(mel_bands);
    for (std::size_t bin = 1; bin < power.size(); ++bin) {
        const double at = (mel(hertz_of(bin)) - low) / step;  // in bands, from the lowest edge
        for (std::size_t band = 0; band < mel_bands; ++band) {
            // A bin at 2.25 gives 0.75 of its power to the band that peaks at 2 and 0.25 to the
            // one at 3; for the others the weight is negative.
            const double weight = 1 - std::abs(at - static_cast<double>(band + 1));
            if (weight > 0) bands[band] += weight * power[bin];
        }
    }
    for (double& band : bands) band = std::log10(band + faintest);
    std::vector<double> coefficients;
    // A cosine transform of the bands' logarithms, where low k tells of the broad shape of the
    // spectrum and higher k of finer ripples. A change of volume adds the same amount to each
    // logarithm, which cancels out for every k from 1 on.
    for (std::size_t k = 1; k <= cepstrum_length; ++k) {
        double sum = 0;
        for (std::size_t band = 0; band < mel_bands; ++band) {
            sum += bands[band] *
                   std::cos(std::numbers::pi * static_cast<double>(k) * (static_cast<double>(band) + 0.5) / mel_bands);
        }
        coefficients.push_back(sum);
    }
    return coefficients;
}

std::vector<double> chroma(const std::vector<double>& power) {
    std::vector<double> classes(pitch_classes);
    for (std::size_t bin = 1; bin < power.size(); ++bin) {
        // These spectra come from the long window, so the bin count has to be given.
        const double hertz = hertz_of(bin, power.size());
        if (hertz < chroma_low_hertz || hertz > chroma_high_hertz) continue;
        // Semitones numbered so that 440 Hz is 69, which is class 9; 880 Hz is 81 and lands in
        // class 9 as well. The lower limit on the frequency keeps the number positive, so the
        // remainder is a valid index.
        const long pitch = std::lround(12 * std::log2(hertz / 440) + 69);
        // The root turns power into amplitude, so that one loud note doesn't drown the rest of the
        // chord.
        classes[pitch % pitch_classes] += std::sqrt(power[bin]);
    }
    // Shares of the whole instead of sums take the loudness out. Starting from `faintest` avoids a
    // division by 0.
    const double sum = std::accumulate(classes.begin(), classes.end(), faintest);
    for (double& share : classes) share /= sum;
    return classes;
}

// The mean and the spread of each figure over the frames.
std::vector<double> means_and_spreads(const std::vector<std::vector<double>>& frames) {
    // Needs at least one frame, and all of the same size. The result holds the means in its first
    // half and the spreads in its second, which `harmony_distance_in_any_key` depends on.
    const std::size_t size = frames.front().size();
    std::vector<double> summary(2 * size);
    for (const auto& frame : frames) {
        for (std::size_t i = 0; i < size; ++i) summary[i] += frame[i] / static_cast<double>(frames.size());
    }
    // A second pass, since the deviations need the finished means.
    for (const auto& frame : frames) {
        for (std::size_t i = 0; i < size; ++i) {
            summary[size + i] += std::pow(frame[i] - summary[i], 2) / static_cast<double>(frames.size());
        }
    }
    for (std::size_t i = size; i < summary.size(); ++i) summary[i] = std::sqrt(summary[i]);
    return summary;
}

// Euclidean distance; both lists must have the same length.
double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::pow(a[i] - b[i], 2);
    return std::sqrt(sum);
}

// Shifts and scales each figure so that over all the portraits its mean is 0 and its spread 1: the
// values 10 and 20 become -1 and 1. A single portrait ends up all zeros, where `faintest` prevents
// 0 / 0. The list must not be empty.
void standardise(std::vector<Portrait>& portraits, std::vector<double> Portrait::*figures) {
    for (std::size_t i = 0; i < (portraits.front().*figures).size(); ++i) {
        double mean = 0;
        for (const Portrait& portrait : portraits)
            mean += (portrait.*figures)[i] / static_cast<double>(portraits.size());
        double spread = 0;
        for (const Portrait& portrait : portraits) spread += std::pow((portrait.*figures)[i] - mean, 2);
        spread = std::sqrt(spread / static_cast<double>(portraits.size())) + faintest;
        for (Portrait& portrait : portraits) (portrait.*figures)[i] = ((portrait.*figures)[i] - mean) / spread;
    }
}

// Black through blue, red and yellow to white.
std::array<unsigned char, 3> heat(double share) {
    constexpr std::array<std::array<double, 3>, 5> stops{
        {{0, 0, 0}, {0.1, 0.1, 0.6}, {0.8, 0.1, 0.2}, {1, 0.85, 0.1}, {1, 1, 1}}};
    // A share of 0.375 gives 1.5, halfway between the second stop and the third.
    const double at = std::clamp(share, 0.0, 1.0) * (stops.size() - 1);
    // Held to the last stop but one, so that a share of 1 still has a stop above it: 3 with a part
    // of 1, which is white.
    const auto below = std::min(static_cast<std::size_t>(at), stops.size() - 2);
    const double part = at - static_cast<double>(below);
    std::array<unsigned char, 3> colour{};
    for (std::size_t c = 0; c < 3; ++c) {
        colour[c] = static_cast<unsigned char>(
            std::lround(255 * (stops[below][c] + part * (stops[below + 1][c] - stops[below][c]))));
    }
    return colour;
}

}  // namespace

void fade_in(Channels& channels) {
    for (Signal& channel : channels) {
        for (std::size_t i = 0; i < std::min(channel.size(), music_fade_in_frames); ++i) {
            // A straight ramp that starts from silence; a sound shorter than the ramp never
            // reaches full volume. It changes the channels in place.
            channel[i] *= static_cast<float>(i) / music_fade_in_frames;
        }
    }
}

// Compares in steps of 50 ms and keeps two separate maxima: the loudest difference between the
// signals, and the largest excess of the played level over the meant one. The first also catches a
// sound that is wrong without being louder.
Stray stray(const Channels& played, const Channels& meant, double seconds) {
    const std::size_t step = synth::to_samples(0.05);
    // The lengths are read from the first channels, so the others must be as long, and `meant`
    // needs as many channels as `played`.
    const std::size_t end = std::min({synth::to_samples(seconds), played[0].size(), meant[0].size()});
    Channels difference = played;
    for (std::size_t c = 0; c < difference.size(); ++c) {
        for (std::size_t i = 0; i < end; ++i) difference[c][i] -= meant[c][i];
    }
    Stray found;
    for (std::size_t from = 0; from + step <= end; from += step) {
        const double played_db = db(mean_square(played, from, step));
        const double music_db = db(mean_square(meant, from, step));
        found.loudest_db = std::max(found.loudest_db, db(mean_square(difference, from, step)));
        // Steps too quiet to hear are passed over, as a large ratio between two near-silences
        // means nothing. The music's level and the time belong to the step with the greatest
        // excess: -30 dB played over -50 dB meant is 20 dB louder.
        if (played_db > quietest_heard_db && played_db - music_db > found.louder_db) {
            found.louder_db = played_db - music_db;
            found.music_db = music_db;
            found.at_seconds = static_cast<double>(from) / synth::sample_rate;
        }
    }
    return found;
}

double worst_band_difference(const Channels& played, const Channels& meant, std::size_t from, double window_seconds) {
    const auto played_bands = band_levels(played, from);
    const auto meant_bands = band_levels(meant, from);
    // Spectra start 512 samples apart, so this is how many of them fill a window; a very short
    // window still gets one.
    const std::size_t per_window = std::max<std::size_t>(synth::to_samples(window_seconds) / (window / 4), 1);
    double worst = 0;
    // Windows follow one another without overlap, and frames that don't fill the last one are not
    // judged. If not even one is filled the result is 0.
    for (std::size_t start = 0; start + per_window <= std::min(played_bands.size(), meant_bands.size());
         start += per_window) {
        for (std::size_t band = 0; band < band_hertz.size(); ++band) {
            double played_sum = 0;
            double meant_sum = 0;
            for (std::size_t i = start; i < start + per_window; ++i) {
                played_sum += played_bands[i][band];
                meant_sum += meant_bands[i][band];
            }
            // A band that should be all but silent is skipped, as its ratio would say little. This
            // test needs the mean, while the difference below can use the sums, because the common
            // divisor cancels out between two levels in dB.
            if (db(meant_sum / static_cast<double>(per_window)) < -90) continue;
            worst = std::max(worst, std::abs(db(played_sum) - db(meant_sum)));
        }
    }
    return worst;
}

Portrait portrait(const Signal& mono) {
    std::vector<std::vector<double>> cepstra;
    std::vector<std::vector<double>> chromas;
    // Timbre and harmony each take their own pass over the track, because their windows differ in
    // length. The track must therefore hold at least one sounding frame of 8192 samples.
    for (const std::vector<double>& power : sounding_spectra(mono, window)) cepstra.push_back(cepstrum(power));
    for (const std::vector<double>& power : sounding_spectra(mono, chroma_window)) chromas.push_back(chroma(power));
    return {means_and_spreads(cepstra), means_and_spreads(chromas)};
}

void standardise(std::vector<Portrait>& portraits) {
    // The scale comes from this very set, so distances only make sense between portraits that were
    // standardised in the same call.
    standardise(portraits, &Portrait::timbre);
    standardise(portraits, &Portrait::harmony);
}

double timbre_distance(const Portrait& a, const Portrait& b) {
    return distance(a.timbre, b.timbre);
}

double harmony_distance(const Portrait& a, const Portrait& b) {
    return distance(a.harmony, b.harmony);
}

double harmony_distance_in_any_key(const Portrait& a, const Portrait& b) {
    double nearest = std::numeric_limits<double>::infinity();
    constexpr auto classes = static_cast<std::size_t>(pitch_classes);
    // Tries all 12 transpositions of the second portrait and keeps the nearest. Shift 0 is among
    // them, so the result is never more than the plain harmony distance.
    for (std::size_t shift = 0; shift < classes; ++shift) {
        // The means of the pitch classes, then their spreads.
        std::vector<double> moved(b.harmony.size());
        for (std::size_t i = 0; i < moved.size(); ++i)
            moved[i] = b.harmony[i / classes * classes + (i + shift) % classes];
        nearest = std::min(nearest, distance(a.harmony, moved));
    }
    return nearest;
}

void write_spectrogram(const Signal& mono, double from, double seconds, const std::filesystem::path& png) {
    constexpr int height = 320;
    constexpr double low_hertz = 40;
    constexpr double high_hertz = 16000;
    const std::size_t first = synth::to_samples(from);
    // About 1600 columns for a long stretch, but steps of at least 128 samples, so a short one
    // gives a narrower picture: 100000 samples make 781 columns.
    const std::size_t hop = std::max<std::size_t>(synth::to_samples(seconds) / 1600, 128);
    const auto width = static_cast<int>(synth::to_samples(seconds) / hop);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(3 * width * height));
    for (int x = 0; x < width; ++x) {
        const std::vector<double> power = power_spectrum(mono, first + static_cast<std::size_t>(x) * hop);
        for (int y = 0; y < height; ++y) {
            // Equal heights are equal musical intervals, with the high notes on top; the middle of
            // the picture is at 800 Hz.
            const double hertz = low_hertz * std::pow(high_hertz / low_hertz, 1 - (y + 0.5) / height);
            const auto bin =
                std::min(power.size() - 1, static_cast<std::size_t>(std::lround(hertz * window / synth::sample_rate)));
            // Maps -100 dB to black and -10 dB to white, with anything beyond held at the ends;
            // -55 dB is the red in the middle.
            const auto colour = heat((db(power[bin]) + 100) / 90);
            std::copy(colour.begin(), colour.end(), pixels.begin() + 3 * (y * width + x));
        }
    }
    std::filesystem::create_directories(png.parent_path());
    // The writer signals failure by returning 0, which is turned into an exception here so that a
    // lost picture is noticed.
    if (stbi_write_png(png.string().c_str(), width, height, 3, pixels.data(), 3 * width) == 0) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

}  // namespace heard
