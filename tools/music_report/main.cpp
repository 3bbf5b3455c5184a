// Reads scores and says how each track is made and how its loudness moves, so that tracks can be told apart on paper:
// the range of each voice, a fingerprint of each drum and of the bass, and the loudness bar by bar.
//
//     build/music_report assets/music/track_*.score

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <map>
#include <numbers>
#include <ranges>
#include <span>

#include "tools/synth/score.h"
#include "tools/synth/tone.h"
#include "tools/synth/track.h"

namespace {

using namespace synth;

// Four hex digits of a signal, equal for equal sounds; enough to see which tracks share one.
std::string fingerprint(std::span<const float> signal) {
    std::uint32_t hash = 2166136261U;
    for (float sample : signal) hash = (hash ^ std::bit_cast<std::uint32_t>(sample)) * 16777619U;
    return fmt::format("{:04x}", (hash ^ (hash >> 16)) & 0xffff);
}

std::string pitch_name(int pitch) {
    constexpr std::array names{"c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b"};
    return fmt::format("{}{}", names[pitch % octave], pitch / octave - 1);
}

// Where a voice sounds, with its first layer's transposition: its lowest and highest pitch.
std::pair<int, int> sounding_range(const Score& score, const std::string& voice) {
    const auto& notes = score.voices.at(voice);
    const int shift = static_cast<int>(std::lround(score.instruments.at(voice).layers.front().transpose));
    const auto [low, high] = std::ranges::minmax(notes, {}, &Note::pitch);
    return {low.pitch + shift, high.pitch + shift};
}

// The bass is the voice that goes lowest. What it sounds like: one low note through all its layers.
std::string bass_fingerprint(const Score& score) {
    const auto bass = std::ranges::min(score.voices | std::views::keys, {},
                                       [&](const std::string& voice) { return sounding_range(score, voice).first; });
    Signal sum(to_samples(0.6));
    for (const Timbre& timbre : score.instruments.at(bass).layers) mix_into(sum, render_tone(timbre, 36, 0.4), 0, 1);
    return fmt::format("{} {}", bass, fingerprint(sum));
}

void report_voices(const Score& score) {
    for (const auto& [name, notes] : score.voices) {
        const auto [low, high] = sounding_range(score, name);
        fmt::print("  {:<8} {:>4} notes, {} to {}\n", name, notes.size(), pitch_name(low), pitch_name(high));
    }
}

void report_kit(const Score& score) {
    std::map<char, int> struck;
    for (const Hit& hit : score.hits) ++struck[hit.drum];
    fmt::print("  kit     ");
    for (const auto& [drum, count] : struck) fmt::print(" {}:{}×{}", drum, fingerprint(score.drums.at(drum)), count);
    fmt::print("\n  bass     {}\n", bass_fingerprint(score));
}

double loudness_db(const std::vector<Signal>& channels, std::size_t from, std::size_t to) {
    double sum = 0;
    for (const Signal& channel : channels) {
        for (std::size_t i = from; i < std::min(to, channel.size()); ++i) sum += channel[i] * channel[i];
    }
    return 10 * std::log10(std::max(sum / (2.0 * static_cast<double>(to - from)), 1e-12));
}

// The loudness of every bar, and of each run of four bars as a line of figures that shows builds and falls.
void report_dynamics(const Score& score) {
    const auto channels = render_track(score).piece;
    const int bars = score.steps() / score.steps_per_bar();
    const auto bar_start = [&](int bar) { return to_samples(score.seconds_at(bar * score.steps_per_bar())); };
    std::vector<double> levels;
    for (int bar = 0; bar < bars; ++bar) levels.push_back(loudness_db(channels, bar_start(bar), bar_start(bar + 1)));
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    fmt::print("  bars     {} in {:.1f} s; loudest {:.1f} dB, quietest {:.1f} dB, spread {:.1f} dB\n", bars,
               score.seconds_at(score.steps()), loudest, quietest, loudest - quietest);
    fmt::print("  by fours");
    for (int bar = 0; bar < bars; bar += 4) {
        fmt::print(" {:.0f}", loudness_db(channels, bar_start(bar), bar_start(std::min(bar + 4, bars))));
    }
    fmt::print("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: music_report SCORE...\n");
        return EXIT_FAILURE;
    }
    try {
        for (const char* path : std::span(argv + 1, argc - 1)) {
            const Score score = parse_score(read_lines(path));
            fmt::print("{}: {:g} beats a minute, {} steps a bar\n", path, score.tempo, score.steps_per_bar());
            report_voices(score);
            report_kit(score);
            report_dynamics(score);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
