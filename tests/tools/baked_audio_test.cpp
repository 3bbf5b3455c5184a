// Measures the Ogg files as the game gets them, after encoding.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "audio/music.h"
#include "audio/sounds.h"
#include "tools/heard/heard.h"
#include "tools/mix/mix.h"
#include "tools/synth/ogg.h"
#include "tools/synth/score.h"
#include "tools/synth/source.h"

namespace synth {
namespace {

const std::filesystem::path data_dir = DATA_FOLDER;

double seconds(const Signal& signal) {
    return static_cast<double>(signal.size()) / sample_rate;
}

void expect_no_offset(const Signal& signal) {
    EXPECT_LT(std::abs(std::accumulate(signal.begin(), signal.end(), 0.0)) / std::ssize(signal), 0.001);
}

void expect_no_offset_or_click(const Signal& signal) {
    expect_no_offset(signal);
    EXPECT_LT(std::abs(signal.front()), 0.02);
    EXPECT_LT(std::abs(signal.back()), 0.02);
}

double loop_point(int track) {
    const auto loop = std::ranges::find(music_loops, track, &MusicLoop::track);
    return loop == music_loops.end() ? 0 : loop->seconds;
}

double largest_step(std::span<const float> signal) {
    double largest = 0;
    for (std::size_t i = 1; i < signal.size(); ++i)
        largest = std::max<double>(largest, std::abs(signal[i] - signal[i - 1]));
    return largest;
}

std::span<const float> last_bit(const Signal& signal) {
    return std::span(signal).last(to_samples(0.05));
}

std::filesystem::path track_file(int track) {
    return data_dir / "music" / ("track_" + std::to_string(track) + ".ogg");
}

constexpr double coding_at_start = 0.002;  // -54 dBFS

constexpr std::array all_tracks{2, 3, 6, 8, 10, 11, 12, 13, 14, 15, 49};

// A track neither starts nor ends in silence where the game joins its end to its loop point: the end goes on there
// as it would have gone on into the next bar, with no greater step than the music makes before it, but for what the
// coding makes of a file's first frames. Only an introduction starts from silence.
TEST(BakedAudio, TracksAreCleanEquallyLoudAndLeaveHeadroom) {
    for (int track : all_tracks) {
        SCOPED_TRACE(track);
        const Track baked = read_track_ogg(track_file(track));
        ASSERT_EQ(baked.piece.size(), 2U);
        ASSERT_EQ(baked.ring.size(), 2U);
        EXPECT_GE(seconds(baked.piece[0]), 45);
        EXPECT_LE(seconds(baked.piece[0]), 90);
        EXPECT_LE(seconds(baked.ring[0]), 6);
        const std::size_t loop = to_samples(loop_point(track));
        const std::vector<Signal> again = heard_again(baked, loop);
        for (std::size_t c = 0; c < 2; ++c) {
            const Signal& channel = again[c];
            expect_no_offset(channel);
            if (loop > 0) {
                EXPECT_LT(std::abs(channel.front()), 0.02);
            }
            EXPECT_LE(std::abs(channel[loop] - baked.piece[c].back()),
                      largest_step(last_bit(baked.piece[c])) + coding_at_start);
            EXPECT_NEAR(to_db(rms(channel)), -22, 1);
            EXPECT_LT(to_db(peak(channel)), -7);
            EXPECT_LT(to_db(peak(baked.piece[c])), -7);
        }
    }
}

// A first start sounds as the piece begins, out of silence: what the end leaves ringing comes only at a seam. The
// coding changes the level by a fraction of a dB, where a ring laid over the start raises it by several.
TEST(BakedAudio, AFirstStartCarriesNoRing) {
    constexpr double opening_seconds = 6;
    for (int track : all_tracks) {
        SCOPED_TRACE(track);
        const Track meant = render_track(
            parse_score(read_lines(std::filesystem::path(MUSIC_FOLDER) / fmt::format("track_{}.score", track))));
        const Track baked = read_track_ogg(track_file(track));
        for (std::size_t c = 0; c < 2; ++c) {
            for (std::size_t from = 0; from < to_samples(opening_seconds); from += to_samples(0.05)) {
                const auto level = [&](const Signal& signal) {
                    return to_db(rms(std::span(signal).subspan(from, to_samples(0.05))));
                };
                if (level(baked.piece[c]) > -70) {
                    EXPECT_LT(level(baked.piece[c]) - level(meant.piece[c]), 1) << from;
                }
            }
        }
    }
}

// Where the game joins a track's end to its loop point, the file it streams sounds as the track going straight on,
// within a third of a dB in every octave band and half second: the join adds nothing, and the coding little.
TEST(BakedAudio, ASeamSoundsAsTheTrackGoingStraightOn) {
    constexpr double before = 0.1;
    constexpr double after = 2;
    for (int track : all_tracks) {
        SCOPED_TRACE(track);
        const Score score =
            parse_score(read_lines(std::filesystem::path(MUSIC_FOLDER) / fmt::format("track_{}.score", track)));
        const std::vector<Signal> played =
            mix::play_across_seam(read_track_ogg(track_file(track)), loop_point(track), before, after);
        EXPECT_LE(heard::worst_band_difference(played, render_across_seam(score, before, after).heard, 0, 0.5), 0.35);
    }
}

TEST(BakedAudio, EffectsAreCleanShortAndQuieterThanBeingHurt) {
    const auto read = [](Sound sound) { return read_ogg(data_dir / "sounds" / (std::string(sound.name) + ".ogg")); };
    const double hurt_rms = rms(read(sd_player_damage_1)[0]);
    for (Sound sound : all_sounds) {
        SCOPED_TRACE(sound.name);
        const auto channels = read(sound);
        ASSERT_EQ(channels.size(), 1U);
        expect_no_offset_or_click(channels[0]);
        EXPECT_LT(seconds(channels[0]), 1.5);
        EXPECT_LT(to_db(peak(channels[0])), -6);
        if (sound.index != sd_player_damage_1.index) {
            EXPECT_LT(to_db(rms(channels[0]) / hurt_rms), -6);
        }
    }
}

}  // namespace
}  // namespace synth
