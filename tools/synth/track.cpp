#include "tools/synth/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "tools/synth/tone.h"

namespace synth {
namespace {

// Music keeps to a third of the range; the rest is for the effects of a dense fight.
constexpr double track_rms_db = -22;
constexpr double track_ceiling_db = -9;

constexpr double staccato_gate = 0.5;
constexpr double soft_hit_gain = 0.45;

// No two strokes of a drum are alike: each lands a little higher or lower, as a share of its pitch, and a little
// louder or softer, in dB, either way.
constexpr double stroke_pitch_spread = 0.03;
constexpr double stroke_level_spread = 1.5;

struct Desk {
    Signal left;
    Signal right;
    Signal echo_send;

    explicit Desk(std::size_t length) : left(length), right(length), echo_send(length) {}

    void add(const Signal& signal, std::size_t at, double gain, double pan) {
        const double angle = (pan + 1) * std::numbers::pi / 4;
        mix_into(left, signal, at, gain * std::cos(angle));
        mix_into(right, signal, at, gain * std::sin(angle));
    }
};

void play_note(Desk& desk, const Score& score, const Note& note, const Timbre& timbre) {
    const double start = score.seconds_at(note.start);
    const double written = score.seconds_at(note.start + note.length) - start;
    const double held = written * (note.staccato ? staccato_gate : timbre.gate);
    const Signal tone = render_tone(timbre, note.pitch, held, note.glide);
    desk.add(tone, to_samples(start), note.gain, timbre.pan);
    if (timbre.echo > 0) mix_into(desk.echo_send, tone, to_samples(start), note.gain * timbre.echo);
}

// The drum played back this many times faster, and so higher and shorter.
Signal at_rate(const Signal& drum, double rate) {
    Signal played(static_cast<std::size_t>(static_cast<double>(drum.size()) / rate));
    for (std::size_t i = 0; i < played.size(); ++i) {
        const double from = static_cast<double>(i) * rate;
        const auto before = static_cast<std::size_t>(from);
        const double after = before + 1 < drum.size() ? drum[before + 1] : 0;
        played[i] = static_cast<float>(drum[before] + (from - static_cast<double>(before)) * (after - drum[before]));
    }
    return played;
}

// The draw depends only on the stroke's take and its drum, so that every bake of a score is the same.
void strike(Desk& desk, const Score& score, const Hit& hit) {
    std::minstd_rand draw(static_cast<std::uint_fast32_t>(hit.take * 131 + hit.drum + 1));
    std::uniform_real_distribution<double> either_way(-1, 1);
    const double rate = 1 + stroke_pitch_spread * either_way(draw);
    const double gain = hit.gain * (hit.soft ? soft_hit_gain : 1) * from_db(stroke_level_spread * either_way(draw));
    desk.add(at_rate(score.drums.at(hit.drum), rate), to_samples(score.seconds_at(hit.start)), gain, 0);
}

// The first repeat comes from the left and the second from the right.
void add_echo(Desk& desk, const Score& score) {
    constexpr double width = 0.7;
    const double delay = score.echo_steps * 60 / (score.tempo * score.steps_per_beat);
    const Signal repeats = echoes(desk.echo_send, delay, score.echo_feedback);
    desk.add(repeats, 0, 1, -width);
    desk.add(repeats, to_samples(delay), 0.5, width);
}

// Rounds off the few peaks where every voice strikes at once.
void limit(Signal& signal) {
    const double ceiling = from_db(track_ceiling_db);
    const double knee = ceiling * 0.7;
    for (float& sample : signal) {
        const double excess = std::abs(sample) - knee;
        if (excess <= 0) continue;
        const double rounded = knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee));
        sample = static_cast<float>(std::copysign(rounded, sample));
    }
}

// The notes, drums and echo, unlevelled, going on for `ring_out` seconds past the last bar line.
std::vector<Signal> perform(const Score& score, double ring_out) {
    Desk desk(to_samples(score.seconds_at(score.steps()) + ring_out));
    for (const auto& [name, notes] : score.voices) {
        for (const Timbre& timbre : score.instruments.at(name).layers) {
            for (const Note& note : notes) play_note(desk, score, note, timbre);
        }
    }
    for (const Hit& hit : score.hits) strike(desk, score, hit);
    add_echo(desk, score);
    return {std::move(desk.left), std::move(desk.right)};
}

double loudness(const std::vector<Signal>& channels) {
    return std::hypot(rms(channels[0]), rms(channels[1])) / std::numbers::sqrt2;
}

void level(std::vector<Signal>& channels, double gain) {
    for (Signal& channel : channels) {
        amplify(channel, gain);
        limit(channel);
    }
}

// The track once more from its loop point, as if the game went straight on into it.
Score played_on(const Score& score) {
    Score on = score;
    const int shift = score.steps() - score.loop_step;
    on.chords.insert(on.chords.end(), score.chords.begin() + score.loop_step, score.chords.end());
    for (auto& [name, notes] : on.voices) {
        for (const Note& note : score.voices.at(name)) {
            if (note.start < score.loop_step) continue;
            notes.push_back(note);
            notes.back().start += shift;
        }
    }
    for (const Hit& hit : score.hits) {
        if (hit.start < score.loop_step) continue;
        on.hits.push_back(hit);
        on.hits.back().start += shift;
    }
    return on;
}

// The bake's channels before they are levelled.
std::vector<Signal> mix_down(const Score& score) {
    std::vector<Signal> channels = perform(score, 0);
    for (Signal& channel : channels) tidy_ends(channel);
    return channels;
}

}  // namespace

std::vector<Signal> render_track(const Score& score) {
    std::vector<Signal> channels = mix_down(score);
    if (is_silent(channels[0]) && is_silent(channels[1])) throw std::runtime_error("the track is silent");
    level(channels, from_db(track_rms_db) / loudness(channels));
    return channels;
}

AcrossSeam render_across_seam(const Score& score, double before, double after) {
    const double gain = from_db(track_rms_db) / loudness(mix_down(score));
    const std::size_t seam = to_samples(score.seconds_at(score.steps()));
    const auto cut = [&](std::vector<Signal> channels, std::size_t from, std::size_t to) {
        for (Signal& channel : channels) {
            remove_offset(channel);
            channel = Signal(channel.begin() + static_cast<std::ptrdiff_t>(from),
                             channel.begin() + static_cast<std::ptrdiff_t>(std::min(to, channel.size())));
        }
        return channels;
    };
    AcrossSeam across{.heard = cut(perform(played_on(score), 0), seam - to_samples(before), seam + to_samples(after)),
                      .ring_out = cut(perform(score, after), seam, seam + to_samples(after))};
    level(across.heard, gain);
    for (Signal& channel : across.ring_out) amplify(channel, gain);
    return across;
}

}  // namespace synth
