/*
 * Measures how far an effect stands above music, how much a repitched sound is spoilt by folded
 * images, and how smoothly a track loops. For the first, signals become rows of band energies, one
 * value per hop; the effect's strongest row and the frames where it is heard are then set against
 * the same row of the music at random moments. The row index links the two, so both sides must be
 * cut into the same bands in the same order. Loudness works apart from the bands, on filtered
 * running sums. A seam is first played out as samples, then compared with a reference that is
 * aligned to it.
 */
#include "tools/mix/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <ranges>

#include "tools/synth/fft.h"

namespace mix {
namespace {

constexpr std::size_t window = 2048;  // 46 ms
// A frame starts every 10 ms, far less than the window's length, so neighbouring frames overlap
// and a short sound is not missed between two of them.
constexpr std::size_t hop = synth::sample_rate / 100;
constexpr double sounding_share = 0.01;  // -20 dB
constexpr double half_second = 0.5;
constexpr double between_half_seconds = 0.1;
constexpr int images_folded = 48;  // of the file's spectrum, each side of every multiple of its rate
constexpr double seam_reach_seconds = 0.02;
constexpr double faintest = 1e-12;  // -120 dB, below which all levels count as the same silence

using Complex = std::complex<double>;

// Of each band, the frequency bins in it, from the first to the one past the last.
std::vector<std::pair<std::size_t, std::size_t>> bins_of(std::span<const Band> bands) {
    std::vector<std::pair<std::size_t, std::size_t>> bins;
    for (const Band& band : bands) {
        // The range starts reversed, so that the first matching bin sets both ends. A band too
        // narrow to hold a bin stays at 1024 and 0, which the min after the search turns into the
        // empty range 0 to 0, and its energy is then 0.
        auto& [first, end] = bins.emplace_back(window / 2, 0);
        for (std::size_t bin = 1; bin < window / 2; ++bin) {
            const double hertz = static_cast<double>(bin) * synth::sample_rate / window;
            if (hertz >= band.low_hertz && hertz < band.high_hertz) {
                first = std::min(first, bin);
                end = bin + 1;
            }
        }
        first = std::min(first, end);
    }
    return bins;
}

double db(double energy_ratio) {
    // The ratio is of energies, hence 10 and not 20: four times the energy gives about 6 dB. The
    // floor keeps a ratio of 0 from giving minus infinity.
    return 10 * std::log10(std::max(energy_ratio, faintest));
}

// The share of the values at or below which `share` of them lie.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The index is rounded down, without interpolation: of 400 values, a share of 0.1 gives 39.9
    // and so the 40th smallest. There must be at least one value, as the size less one is
    // unsigned.
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// A sum and not a mean, so two results compare only when they cover equally many samples and
// channels. The stretch must lie within the channels, as nothing is clamped here.
double power(const std::vector<Signal>& channels, std::size_t from, std::size_t count) {
    double sum = 0;
    for (const Signal& channel : channels) {
        for (std::size_t i = from; i < from + count; ++i) sum += channel[i] * channel[i];
    }
    return sum;
}

double power_of_difference(const std::vector<Signal>& a, const std::vector<Signal>& b, std::size_t from,
                           std::size_t count) {
    double sum = 0;
    for (std::size_t c = 0; c < a.size(); ++c) {
        for (std::size_t i = from; i < from + count; ++i) sum += std::pow(a[c][i] - b[c][i], 2);
    }
    return sum;
}

}  // namespace

std::vector<Band> octaves() {
    std::vector<Band> bands;
    for (std::size_t band = 0; band < band_hertz.size(); ++band) {
        // Each octave ends exactly where the next one begins, so no bin is counted in two of them;
        // the last is stretched up to half the sample rate.
        bands.push_back({band_hertz[band] / std::numbers::sqrt2, band + 1 < band_hertz.size()
                                                                     ? band_hertz[band + 1] / std::numbers::sqrt2
                                                                     : synth::sample_rate / 2.0});
    }
    return bands;
}

Band octave_around(double hertz) {
    return {hertz / std::numbers::sqrt2, hertz * std::numbers::sqrt2};
}

BandFrames band_frames(std::span<const float> signal, std::span<const Band> bands) {
    const std::vector<std::pair<std::size_t, std::size_t>> bins = bins_of(bands);
    BandFrames frames(bands.size());
    std::vector<Complex> values(window);
    // Frames start as long as a sample is left, and the last ones are filled up with zeros. A
    // signal of 44100 samples thus gives 100 frames at a hop of 441, and even a very short effect
    // gives at least one.
    for (std::size_t start = 0; start < signal.size(); start += hop) {
        for (std::size_t i = 0; i < window; ++i) {
            // The Hann window fades the frame's edges, which keeps a strong tone from spilling far
            // into other bands.
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / window);
            values[i] = start + i < signal.size() ? signal[start + i] * hann : 0;
        }
        synth::fft(values);
        for (std::size_t band = 0; band < bands.size(); ++band) {
            double energy = 0;
            for (std::size_t bin = bins[band].first; bin < bins[band].second; ++bin) energy += std::norm(values[bin]);
            frames[band].push_back(energy);
        }
    }
    return frames;
}

BandFrames band_frames(std::span<const float> signal) {
    return band_frames(signal, octaves());
}

Signal repitched(const Signal& signal, double pitch) {
    Signal played;
    // Reads between two neighbouring samples, so the loop stops while a next one still exists.
    // Three samples at pitch 0.5 are read at 0, 0.5, 1 and 1.5, which gives four. The pitch must
    // be above 0, or the position would never reach the end.
    for (double at = 0; at + 1 < static_cast<double>(signal.size()); at += pitch) {
        const auto i = static_cast<std::size_t>(at);
        const double share = at - static_cast<double>(i);
        played.push_back(static_cast<float>(signal[i] * (1 - share) + signal[i + 1] * share));
    }
    return played;
}

double strongest_hertz(const Signal& signal) {
    std::size_t size = 1 << 14;  // 2.7 Hz a bin, however short the signal
    while (size < signal.size()) size <<= 1;
    std::vector<Complex> values(size);
    // The rest of the values stay 0; this padding makes the bins finer without moving the peak's
    // frequency.
    std::ranges::copy(signal, values.begin());
    synth::fft(values);
    const auto energy = [&](std::size_t bin) { return std::norm(values[bin]); };
    // Bin 0 is the signal's mean and has no pitch, so the search starts at 1. Of equally strong
    // bins the lowest wins.
    const std::size_t strongest = std::ranges::max(std::views::iota(std::size_t{1}, size / 2), {}, energy);
    return static_cast<double>(strongest) * synth::sample_rate / static_cast<double>(size);
}

BandFrames band_frames(const std::vector<Signal>& channels, std::span<const Band> bands) {
    BandFrames frames = band_frames(channels[0], bands);
    for (std::size_t c = 1; c < channels.size(); ++c) {
        const BandFrames more = band_frames(channels[c], bands);
        for (std::size_t band = 0; band < frames.size(); ++band) {
            // Frames are added one to one, so no channel may be shorter than the first.
            for (std::size_t i = 0; i < frames[band].size(); ++i) frames[band][i] += more[band][i];
        }
    }
    for (auto& row : frames) {
        // The mean over the channels, not the sum, keeps stereo music on the scale of a mono
        // effect that is mixed equally into both sides.
        for (double& energy : row) energy /= static_cast<double>(channels.size());
    }
    return frames;
}

BandFrames band_frames(const std::vector<Signal>& channels) {
    return band_frames(channels, octaves());
}

// Quiet frames between the first and the last sounding one count too. Energies of 0, 100, 0.5, 2
// and 0.1 have a threshold of 1, so first is 1, count is 3 and the mean is 102.5 / 3, about 34.2.
// The row must not be empty.
Sounding sounding(std::span<const double> effect) {
    const double loudest = std::ranges::max(effect);
    const auto sounds = [&](double energy) { return energy >= loudest * sounding_share; };
    Sounding heard;
    heard.first = static_cast<std::size_t>(std::ranges::find_if(effect, sounds) - effect.begin());
    const auto last = std::ranges::find_if(effect | std::views::reverse, sounds);
    heard.count = static_cast<std::size_t>(effect.rend() - last) - heard.first;
    for (std::size_t i = heard.first; i < heard.first + heard.count; ++i) heard.mean += effect[i];
    heard.mean /= static_cast<double>(heard.count);
    return heard;
}

Sounding sounding(const BandFrames& effect) {
    const auto total = [](const std::vector<double>& row) { return std::accumulate(row.begin(), row.end(), 0.0); };
    // The band is chosen by its energy over the whole effect, so one loud frame does not outweigh
    // a band that sounds for longer.
    const auto strongest = std::ranges::max_element(effect, {}, total) - effect.begin();
    Sounding heard = sounding(effect[static_cast<std::size_t>(strongest)]);
    heard.band = static_cast<int>(strongest);
    return heard;
}

Standing stand_out(const Sounding& heard, std::span<const double> music, int moments, unsigned seed) {
    std::mt19937 random(seed);
    // Both ends can be drawn, and the upper one lets the last sounding frame fall on the music's
    // last: with 1000 frames, first 2 and count 30, the moment is at most 968 and the last frame
    // read is 999. The music must be at least as long as the effect up to its last sounding frame.
    std::uniform_int_distribution<std::size_t> moment(0, music.size() - heard.first - heard.count);
    std::vector<double> margins;
    for (int i = 0; i < moments; ++i) {
        // The effect's lead-in is added, since the moment is when the effect is started and not
        // when it is first heard.
        const std::size_t start = moment(random) + heard.first;
        double sum = 0;
        for (std::size_t f = start; f < start + heard.count; ++f) sum += music[f];
        // Energies are averaged before the ratio is taken, so a short gap in the music does not
        // count as a large margin by itself.
        margins.push_back(db(heard.mean / (sum / static_cast<double>(heard.count))));
    }
    return {.worst_db = std::ranges::min(margins),
            .low_tenth_db = quantile(margins, 0.1),
            .median_db = quantile(margins, 0.5)};
}

Standing stand_out(const Signal& effect, const BandFrames& music, int moments, unsigned seed) {
    const Sounding heard = sounding(band_frames(effect));
    // The band was found among the octaves, so the music's first rows must be those octaves in
    // order. Further rows may follow, as they do for the blips, and are not looked at here.
    Standing standing = stand_out(heard, music[static_cast<std::size_t>(heard.band)], moments, seed);
    standing.hertz = band_hertz[static_cast<std::size_t>(heard.band)];
    return standing;
}

namespace {

// A two-pole filter in the direct form, run over a whole signal.
struct Biquad {
    // The coefficients are already divided by a0, which is why it is missing.
    double b0, b1, b2, a1, a2;

    void run(std::vector<double>& signal) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : signal) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // The older values must move first, and the input must be kept before the output
            // overwrites it in place.
            x2 = x1, x1 = sample, y2 = y1, y1 = y;
            sample = y;
        }
    }
};

// The two stages of the K-weighting at our rate, from their analogue corners: a shelf of +4 dB above 1.7 kHz for the
// head, and a high pass at 38 Hz, below which the ear weighs little.
std::array<Biquad, 2> k_weighting() {
    const auto slope = [](double hertz) { return std::tan(std::numbers::pi * hertz / synth::sample_rate); };
    const double k = slope(1681.974450955533);
    const double q = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double shelf_a0 = 1 + k / q + k * k;
    // At 0 Hz both the numerators and the denominators add up to 4 k², a gain of 1; at half the
    // sample rate the gain is high, about 1.58 or +4 dB.
    const Biquad shelf{(high + band * k / q + k * k) / shelf_a0, 2 * (k * k - high) / shelf_a0,
                       (high - band * k / q + k * k) / shelf_a0, 2 * (k * k - 1) / shelf_a0,
                       (1 - k / q + k * k) / shelf_a0};
    const double r = slope(38.13547087602444);
    const double rq = 0.5003270373238773;
    const double pass_a0 = 1 + r / rq + r * r;
    // The numerator 1, -2, 1 adds up to 0 and so blocks a constant offset. It is not divided by
    // pass_a0, which leaves a gain of about 1.005 at the top, as in the filter of ITU-R BS.1770.
    const Biquad pass{1, -2, 1, 2 * (r * r - 1) / pass_a0, (1 - r / rq + r * r) / pass_a0};
    return {shelf, pass};
}

}  // namespace

Loudness::Loudness(const std::vector<Signal>& channels) {
    static const std::array<Biquad, 2> weighting = k_weighting();
    for (const Signal& channel : channels) {
        std::vector<double> weighted(channel.begin(), channel.end());
        for (const Biquad& stage : weighting) stage.run(weighted);
        // Running sums of the squares, so that any stretch is a difference of two.
        auto& sums = weighted_.emplace_back(weighted.size() + 1);
        for (std::size_t i = 0; i < weighted.size(); ++i) sums[i + 1] = sums[i] + weighted[i] * weighted[i];
    }
}

double Loudness::over(std::size_t from, std::size_t count) const {
    double energy = 0;
    for (const auto& sums : weighted_) {
        const std::size_t to = std::min(from + count, sums.size() - 1);
        // Past the signal's end the stretch counts as silence, since the sum is still divided by
        // the full count: a sound of 0.25 s measured over 0.5 s reads 3 dB lower. Channels add up,
        // so a mono sound passed twice reads 3 dB higher than once.
        energy += (sums[to] - sums[std::min(from, to)]) / static_cast<double>(count);
    }
    return -0.691 + db(energy);
}

double Loudness::median_half_second() const {
    const std::size_t length = synth::to_samples(half_second);
    std::vector<double> levels;
    // Only whole half-seconds are measured, and they overlap: 2 s of signal give 16 of them. The
    // signal must last at least half a second, or the median has no value to pick from.
    for (std::size_t from = 0; from + length <= size(); from += synth::to_samples(between_half_seconds)) {
        levels.push_back(over(from, length));
    }
    return quantile(levels, 0.5);
}

double stray_db(const Signal& effect, double pitch, int output_rate) {
    std::size_t size = 1;
    while (size < effect.size()) size <<= 1;
    std::vector<Complex> values(size);
    std::ranges::copy(effect, values.begin());
    synth::fft(values);
    const double rate = synth::sample_rate;
    // The output reads the file every `step` samples, so what the file holds above this frequency is folded back.
    const double step = pitch * rate / output_rate;
    // In the file's own frequencies, this comes to output_rate / (2 * pitch): at pitch 2 and an
    // output of 48000 Hz, whatever lies above 12000 Hz in the file is stray.
    const double nyquist = rate / (2 * step);
    const auto straight_line = [&](double hertz) {
        const double x = std::numbers::pi * hertz / rate;
        return hertz == 0 ? 1 : std::pow(std::sin(x) / x, 4);  // the energy of a triangle kernel's response
    };
    double heard = 0;
    double stray = 0;
    for (std::size_t bin = 1; bin <= size / 2; ++bin) {
        const double hertz = static_cast<double>(bin) * rate / static_cast<double>(size);
        const double energy = std::norm(values[bin]);
        for (int image = 0; image <= images_folded; ++image) {
            for (double sign : {-1.0, 1.0}) {
                // The unshifted spectrum has no second side; its mirror would count the same
                // energy twice.
                if (image == 0 && sign < 0) continue;
                // At a file rate of 44100 Hz, a tone of 1000 Hz has its first images at 43100 and
                // 45100 Hz, which the straight line between samples leaves some 65 dB down.
                const double at = image * rate + sign * hertz;
                // Every image is stray: folded back from above the output's Nyquist frequency or, where the file is
                // read slower than it was made, raised into the output's range.
                (image == 0 && at < nyquist ? heard : stray) += energy * straight_line(at);
            }
        }
    }
    return db(stray / heard);
}

std::vector<Signal> play_across_seam(const synth::Track& track, double loop_seconds, double before, double after) {
    const std::size_t loop = synth::to_samples(loop_seconds);
    const auto ahead = static_cast<std::ptrdiff_t>(synth::to_samples(before));
    const std::vector<Signal> again = synth::heard_again(track, loop);
    std::vector<Signal> played;
    for (std::size_t c = 0; c < again.size(); ++c) {
        // The seam falls right after these samples, at index to_samples(before), where
        // measure_seam looks for it; both must be given the same time before. The piece must be at
        // least that long.
        Signal& side = played.emplace_back(track.piece[c].end() - ahead, track.piece[c].end());
        const auto from = again[c].begin() + static_cast<std::ptrdiff_t>(loop);
        side.insert(side.end(), from, from + static_cast<std::ptrdiff_t>(synth::to_samples(after)));
    }
    return played;
}

Seam measure_seam(const std::vector<Signal>& played, const synth::AcrossSeam& across, double before) {
    const std::size_t seam = synth::to_samples(before);
    const std::size_t reach = synth::to_samples(seam_reach_seconds);
    const std::size_t level_window = synth::sample_rate / 100;
    Seam result;
    // Lower than a real change in level, so the first window replaces both.
    result.dip_db = result.swell_db = -1000;
    // Windows of 10 ms move on by about 1 ms, from one that ends 20 ms before the seam to one that
    // starts 20 ms after it. The time before the seam must therefore be at least 30 ms, or the
    // unsigned start would wrap.
    for (std::size_t start = seam - reach - level_window; start <= seam + reach; start += level_window / 10) {
        // Positive where the played track is quieter than the reference: at half the energy it is
        // 3 dB, a dip of 3 and a swell of -3. The tiny amount added to both sides makes silence
        // against silence 0 dB.
        const double fall_db =
            db((power(across.heard, start, level_window) + faintest) / (power(played, start, level_window) + faintest));
        result.dip_db = std::max(result.dip_db, fall_db);
        result.swell_db = std::max(result.swell_db, -fall_db);
    }
    // From where the dip is no longer looked for on.
    const std::size_t after = across.ring_out[0].size() - reach;
    const double ring_out = power(across.ring_out, reach, after);
    // The ring-outs begin at the seam but the other two begin earlier, hence the different offsets
    // for the same moment. The energy of the error is set against that of the ring-out: 0 dB if
    // all of it is missing, -20 dB if a hundredth of its energy is.
    result.cut_db = db(power_of_difference(across.heard, played, seam + reach, after) / ring_out);
    result.intro_db = db(power(across.intro_ring_out, reach, after) / ring_out);
    return result;
}

}  // namespace mix
