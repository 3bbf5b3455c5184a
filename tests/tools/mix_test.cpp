#include "tools/mix/mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

namespace mix {
namespace {

using synth::sample_rate;

Signal tone(double hertz, double seconds, double amplitude = 1) {
    Signal signal(synth::to_samples(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] = static_cast<float>(amplitude *
                                       std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / sample_rate));
    }
    return signal;
}

Signal noise(double seconds, double amplitude) {
    std::minstd_rand random(7);
    std::normal_distribution<float> normal(0, static_cast<float>(amplitude));
    Signal signal(synth::to_samples(seconds));
    for (float& sample : signal) sample = normal(random);
    return signal;
}

TEST(StandOut, FindsTheEffectsOwnBandAndFallsWithLouderMusic) {
    const BandFrames music = band_frames(noise(20, 0.05));
    const BandFrames louder = band_frames(noise(20, 0.1));
    for (const auto& [effect, band] :
         {std::pair{tone(2000, 0.1), 5}, {tone(100, 0.3), 1}, {repitched(tone(1000, 0.2), 2), 5}}) {
        const Standing standing = stand_out(effect, music);
        EXPECT_EQ(standing.band, band);
        EXPECT_GT(standing.median_db, standing.low_tenth_db);
        EXPECT_NEAR(standing.median_db - stand_out(effect, louder).median_db, 6, 0.5);
    }
}

TEST(StandOut, MusicAsLoudAsTheEffectLeavesNoMargin) {
    const Signal hum = tone(500, 20, 0.1);
    const Standing standing = stand_out(Signal(hum.begin(), hum.begin() + sample_rate / 2), band_frames(hum));
    EXPECT_NEAR(standing.median_db, 0, 0.5);
}

// A second of a chord either side of the seam, where it falls to half and the old chord rings out, and the seam as
// played: faded out and in over `fade_seconds`, and with or without the ring-out.
struct Join {
    std::vector<Signal> played;
    synth::AcrossSeam across;
};

Join join_of(double fade_seconds, bool keeps_ring_out) {
    const Signal chord = [] {
        Signal sum = tone(220, 2, 0.1);
        synth::mix_into(sum, tone(331, 2, 0.1), 0, 1);
        return sum;
    }();
    const std::size_t seam = sample_rate;
    Signal ring_out(chord.begin() + seam, chord.end());
    for (std::size_t i = 0; i < ring_out.size(); ++i) ring_out[i] *= static_cast<float>(std::exp(-8.0 * i / seam));
    Signal heard = chord;
    for (std::size_t i = seam; i < heard.size(); ++i) heard[i] = chord[i] * 0.5F + ring_out[i - seam];
    Signal played = heard;
    if (!keeps_ring_out) {
        for (std::size_t i = seam; i < played.size(); ++i) played[i] -= ring_out[i - seam];
    }
    const std::size_t fade = synth::to_samples(fade_seconds);
    for (std::size_t i = 0; i < fade; ++i) {
        const auto gain = static_cast<float>(i) / static_cast<float>(fade);
        played[seam - 1 - i] *= gain;
        played[seam + i] *= gain;
    }
    return {{played, played},
            {{heard, heard}, {ring_out, ring_out}, {Signal(ring_out.size()), Signal(ring_out.size())}}};
}

TEST(Seam, FadesAndALostRingOutShowAsADipAndOnlyTheLossAsACut) {
    struct Case {
        double fade_seconds;
        bool keeps_ring_out;
        double least_dip_db, most_dip_db, least_cut_db, most_cut_db;
    };
    for (const Case& c :
         {Case{0, true, -0.01, 0.01, -200, -60}, {0.008, true, 3, 20, -200, -60}, {0, false, 3, 20, -0.5, 0.5}}) {
        SCOPED_TRACE(c.fade_seconds);
        const Join join = join_of(c.fade_seconds, c.keeps_ring_out);
        const Seam seam = measure_seam(join.played, join.across, 1);
        EXPECT_GE(seam.dip_db, c.least_dip_db);
        EXPECT_LE(seam.dip_db, c.most_dip_db);
        EXPECT_GE(seam.cut_db, c.least_cut_db);
        EXPECT_LE(seam.cut_db, c.most_cut_db);
    }
}

// A ring-out laid over the loop point twice makes the seam louder than the end going on.
TEST(Seam, ARingOutLaidTwiceShowsAsASwellAndASmoothJoinAsNeither) {
    for (const auto& [extra, least_swell_db, most_swell_db] : {std::tuple{0, -0.01, 0.01}, {1, 1.5, 10.0}}) {
        SCOPED_TRACE(extra);
        Join join = join_of(0, true);
        const Signal& ring_out = join.across.ring_out[0];
        for (Signal& channel : join.played) {
            for (std::size_t i = 0; i < ring_out.size(); ++i) channel[sample_rate + i] += extra * ring_out[i];
        }
        const Seam seam = measure_seam(join.played, join.across, 1);
        EXPECT_GE(seam.swell_db, least_swell_db);
        EXPECT_LE(seam.swell_db, most_swell_db);
        EXPECT_LT(seam.dip_db, 0.01);
    }
}

// A held note and its echo ring on past the last bar line, with an introduction before the loop point or without.
TEST(Seam, TheBakeCarriesTheRingOutOverIntoTheLoopPoint) {
    for (const char* ending : {"play a a a a", "play a\nloop 2\nplay a a a a"}) {
        SCOPED_TRACE(ending);
        std::istringstream text(std::string("key C major\ntempo 120\necho 3 0.5\n"
                                            "instrument lead release=0.4 echo=0.6\n"
                                            "section a\nchords C |\nlead c5:4 e5 g5 c6 |\n") +
                                ending);
        const synth::Score score = synth::parse_score(synth::read_lines(text, "tune"));
        const double loop = score.seconds_at(score.loop_step);
        const synth::AcrossSeam across = synth::render_across_seam(score, 0.1, 1);
        const Seam seam = measure_seam(play_across_seam(synth::render_track(score), loop, 0.1, 1), across, 0.1);
        EXPECT_LT(seam.cut_db, -60);
        EXPECT_LT(seam.dip_db, 0.01);
        EXPECT_GT(synth::to_db(synth::rms(across.ring_out[0])), -40);
    }
}

}  // namespace
}  // namespace mix
