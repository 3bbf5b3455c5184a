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

// Long enough for the slowest echo to die away.
constexpr double ring_out_seconds = 6;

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

// The draw depends only on where the stroke falls and on the drum, so that every bake of a score is the same.
void strike(Desk& desk, const Score& score, const Hit& hit) {
    std::minstd_rand draw(static_cast<std::uint_fast32_t>(hit.start * 131 + hit.drum + 1));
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
    round_peaks(signal, from_db(track_ceiling_db));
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

// Only the notes and drums of the introduction, which ends at the loop point.
Score intro(const Score& score) {
    Score part = score;
    const auto after_it = [&](const auto& sound) { return sound.start >= score.loop_step; };
    for (auto& [name, notes] : part.voices) std::erase_if(notes, after_it);
    std::erase_if(part.hits, after_it);
    return part;
}

// The performance split at the last bar line, unlevelled. Neither end is faded, since either would be a dip at every
// seam.
Track split(const Score& score) {
    std::vector<Signal> channels = perform(score, ring_out_seconds);
    const auto end = static_cast<std::ptrdiff_t>(to_samples(score.seconds_at(score.steps())));
    Track track;
    for (Signal& channel : channels) {
        remove_offset(channel);
        track.ring.emplace_back(channel.begin() + end, channel.end());
        channel.resize(end);
        track.piece.push_back(std::move(channel));
    }
    return track;
}

// What brings a track to the loudness of every other, as it is heard once it has come round.
double levelling_gain(const Score& score, const Track& unlevelled) {
    return from_db(track_rms_db) / loudness(heard_again(unlevelled, to_samples(score.seconds_at(score.loop_step))));
}

// Below the encoding's finest step: what rings on past it is left out of the file.
void trim_ring(std::vector<Signal>& ring) {
    const double faintest = from_db(-96);
    std::size_t length = 0;
    for (const Signal& channel : ring) {
        for (std::size_t i = channel.size(); i > length; --i) {
            if (std::abs(channel[i - 1]) > faintest) {
                length = i;
                break;
            }
        }
    }
    for (Signal& channel : ring) channel.resize(length);
}

}  // namespace

Track render_track(const Score& score) {
    Track track = split(score);
    if (is_silent(track.piece[0]) && is_silent(track.piece[1])) throw std::runtime_error("the track is silent");
    const double gain = levelling_gain(score, track);
    level(track.piece, gain);
    level(track.ring, gain);
    trim_ring(track.ring);
    return track;
}

std::vector<Signal> heard_again(const Track& track, std::size_t loop) {
    std::vector<Signal> heard = track.piece;
    for (std::size_t c = 0; c < heard.size(); ++c) {
        const Signal& ring = track.ring[c];
        for (std::size_t i = 0; i < ring.size() && loop + i < heard[c].size(); ++i) heard[c][loop + i] += ring[i];
    }
    return heard;
}

AcrossSeam render_across_seam(const Score& score, double before, double after) {
    const double gain = levelling_gain(score, split(score));
    const std::size_t end = to_samples(score.seconds_at(score.steps()));
    const std::size_t loop = to_samples(score.seconds_at(score.loop_step));
    const std::size_t ahead = to_samples(before);
    const std::size_t past = to_samples(after);
    const auto part = [&](std::vector<Signal> channels, std::size_t from, std::size_t to) {
        for (Signal& channel : channels) {
            remove_offset(channel);
            channel = Signal(channel.begin() + static_cast<std::ptrdiff_t>(from),
                             channel.begin() + static_cast<std::ptrdiff_t>(to));
            amplify(channel, gain);
        }
        return channels;
    };
    const std::vector<Signal> once = perform(score, after + 1);
    AcrossSeam across{.heard = part(once, end - ahead, end + past),
                      .ring_out = part(once, end, end + past),
                      .intro_ring_out = part(perform(intro(score), after + 1), loop, loop + past)};
    const std::vector<Signal> again = part(once, loop, loop + past);
    for (std::size_t c = 0; c < again.size(); ++c) mix_into(across.heard[c], again[c], ahead, 1);
    for (Signal& channel : across.heard) limit(channel);
    return across;
}

}  // namespace synth
