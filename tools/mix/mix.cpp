#include "tools/mix/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/fft.h"

namespace mix {
namespace {

constexpr std::size_t window = 2048;  // 46 ms
constexpr std::size_t hop = synth::sample_rate / 100;
constexpr std::size_t shortest_music_frames = 25;
constexpr std::size_t frames_between_moments = 100;
constexpr double seam_reach_seconds = 0.02;
constexpr double faintest = 1e-12;  // -120 dB, below which all levels count as the same silence

using Complex = std::complex<double>;

// The band of each frequency bin, or -1 for the bins below the lowest band.
std::vector<int> bands_of_bins() {
    std::vector<int> bands(window / 2, -1);
    for (std::size_t bin = 1; bin < bands.size(); ++bin) {
        const double hertz = static_cast<double>(bin) * synth::sample_rate / window;
        for (std::size_t band = 0; band < band_hertz.size(); ++band) {
            if (hertz >= band_hertz[band] / std::numbers::sqrt2) bands[bin] = static_cast<int>(band);
        }
    }
    return bands;
}

double db(double energy_ratio) {
    return 10 * std::log10(std::max(energy_ratio, faintest));
}

// The share of the values at or below which `share` of them lie.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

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

BandFrames band_frames(std::span<const float> signal) {
    static const std::vector<int> bands = bands_of_bins();
    BandFrames frames;
    std::vector<Complex> values(window);
    for (std::size_t start = 0; start < signal.size(); start += hop) {
        for (std::size_t i = 0; i < window; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / window);
            values[i] = start + i < signal.size() ? signal[start + i] * hann : 0;
        }
        synth::fft(values);
        auto& frame = frames.emplace_back();
        frame.fill(0);
        for (std::size_t bin = 1; bin < bands.size(); ++bin) {
            if (bands[bin] >= 0) frame[bands[bin]] += std::norm(values[bin]);
        }
    }
    return frames;
}

Signal repitched(const Signal& signal, double pitch) {
    Signal played;
    for (double at = 0; at + 1 < static_cast<double>(signal.size()); at += pitch) {
        const auto i = static_cast<std::size_t>(at);
        const double share = at - static_cast<double>(i);
        played.push_back(static_cast<float>(signal[i] * (1 - share) + signal[i + 1] * share));
    }
    return played;
}

Signal middle(const std::vector<Signal>& channels) {
    Signal mid(channels[0].size());
    for (std::size_t i = 0; i < mid.size(); ++i) mid[i] = (channels[0][i] + channels[1][i]) / 2;
    return mid;
}

Standing stand_out(const Signal& effect, const BandFrames& music) {
    const BandFrames frames = band_frames(effect);
    std::array<double, band_hertz.size()> loudest{};
    for (const auto& frame : frames) {
        for (std::size_t band = 0; band < loudest.size(); ++band) loudest[band] = std::max(loudest[band], frame[band]);
    }
    Standing standing;
    standing.band = static_cast<int>(std::ranges::max_element(loudest) - loudest.begin());
    const std::size_t span = std::max(frames.size(), shortest_music_frames);
    std::vector<double> margins;
    for (std::size_t start = 0; start + span <= music.size(); start += frames_between_moments) {
        double sum = 0;
        for (std::size_t i = start; i < start + span; ++i) sum += music[i][standing.band];
        margins.push_back(db(loudest[standing.band] / (sum / static_cast<double>(span))));
    }
    standing.median_db = quantile(margins, 0.5);
    standing.low_tenth_db = quantile(margins, 0.1);
    return standing;
}

std::vector<Signal> play_across_seam(const synth::Track& track, double loop_seconds, double before, double after) {
    const std::size_t loop = synth::to_samples(loop_seconds);
    const auto ahead = static_cast<std::ptrdiff_t>(synth::to_samples(before));
    const std::vector<Signal> again = synth::heard_again(track, loop);
    std::vector<Signal> played;
    for (std::size_t c = 0; c < again.size(); ++c) {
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
    result.dip_db = result.swell_db = -1000;
    for (std::size_t start = seam - reach - level_window; start <= seam + reach; start += level_window / 10) {
        const double fall_db =
            db((power(across.heard, start, level_window) + faintest) / (power(played, start, level_window) + faintest));
        result.dip_db = std::max(result.dip_db, fall_db);
        result.swell_db = std::max(result.swell_db, -fall_db);
    }
    // From where the dip is no longer looked for on.
    const std::size_t after = across.ring_out[0].size() - reach;
    const double ring_out = power(across.ring_out, reach, after);
    result.cut_db = db(power_of_difference(across.heard, played, seam + reach, after) / ring_out);
    result.intro_db = db(power(across.intro_ring_out, reach, after) / ring_out);
    return result;
}

}  // namespace mix
