#include "tools/mix/mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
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

// A tone in a Hann window, which has no edges to spread it over the spectrum.
Signal soft_tone(double hertz, double seconds, double amplitude = 1) {
    Signal signal = tone(hertz, seconds, amplitude);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / signal.size()));
    }
    return signal;
}

constexpr int moments = 200;

TEST(StandOut, FindsTheEffectsOwnBandAndFallsWithLouderMusic) {
    const BandFrames music = band_frames(noise(20, 0.05));
    const BandFrames louder = band_frames(noise(20, 0.1));
    for (const auto& [effect, band] :
         {std::pair{tone(2000, 0.1), 5}, {tone(100, 0.3), 1}, {repitched(tone(1000, 0.2), 2), 5}}) {
        const Standing standing = stand_out(effect, music, moments, 1);
        EXPECT_EQ(standing.hertz, band_hertz[band]);
        EXPECT_LE(standing.worst_db, standing.low_tenth_db);
        EXPECT_LT(standing.low_tenth_db, standing.median_db);
        EXPECT_NEAR(standing.median_db - stand_out(effect, louder, moments, 1).median_db, 6, 0.5);
    }
}

TEST(StandOut, MusicAsLoudAsTheEffectLeavesNoMargin) {
    const Signal hum = tone(500, 20, 0.1);
    const Standing standing =
        stand_out(Signal(hum.begin(), hum.begin() + sample_rate / 2), band_frames({hum, hum}), moments, 1);
    EXPECT_NEAR(standing.worst_db, 0, 0.5);
    EXPECT_NEAR(standing.median_db, 0, 0.5);
}

// A music that is loud for a tenth of a second in every second: an effect as loud as it stands level with it
// in one moment of ten and well over it in the others, and a long ring at a tenth of the effect's level does not
// stretch the time over which the effect is heard.
TEST(StandOut, TheWorstMomentsAndTheTenthShowAFewLoudBeats) {
    Signal music = tone(1000, 20, 0.01);
    for (std::size_t second = 0; second < 20; ++second) {
        for (std::size_t i = 0; i < sample_rate / 10; ++i) music[second * sample_rate + i] *= 10;
    }
    Signal effect = tone(1000, 0.1, 0.1);
    const Signal ring = tone(1000, 1, 0.005);
    effect.insert(effect.end(), ring.begin(), ring.end());
    const Standing standing = stand_out(effect, band_frames({music, music}), moments, 1);
    EXPECT_LT(standing.worst_db, 2);
    EXPECT_LT(standing.low_tenth_db, standing.median_db - 3);
    EXPECT_NEAR(standing.median_db, 20, 1);
    const Sounding heard = sounding(band_frames(effect));
    EXPECT_NEAR(static_cast<double>(heard.count), 10, 1);  // 10 ms apart over a tenth of a second
}

// A tone near the foot of the 2 kHz octave, against music as loud as it at a pitch in the same octave: a tone over half
// an octave above it leaves it clear in the octave around its own pitch, and one a few semitones above hides it there.
// In the octave of `band_hertz` both seem to hide it alike.
TEST(StandOut, AToneIsHiddenByWhatLiesNearItsOwnPitch) {
    const Signal played = repitched(tone(1000, 0.2, 0.1), 1.5);
    const double hertz = strongest_hertz(played);
    EXPECT_NEAR(hertz, 1500, 3);
    const Band around = octave_around(hertz);
    const Sounding heard = sounding(band_frames(played, std::span(&around, 1))[0]);
    for (const auto& [music_hertz, least_db, most_db] : {std::tuple{2600.0, 30.0, 1000.0}, {1800.0, -1.0, 1.0}}) {
        SCOPED_TRACE(music_hertz);
        const Signal hum = tone(music_hertz, 20, 0.1);
        const Standing near = stand_out(heard, band_frames({hum, hum}, std::span(&around, 1))[0], moments, 1);
        EXPECT_GE(near.low_tenth_db, least_db);
        EXPECT_LE(near.low_tenth_db, most_db);
        const Standing fixed = stand_out(played, band_frames({hum, hum}), moments, 1);
        EXPECT_EQ(fixed.hertz, 2000);
        EXPECT_NEAR(fixed.low_tenth_db, 0, 1);
    }
}

// A sine at full scale in one ear is -3 LUFS at 1 kHz, where the weighting is flat, and louder above it.
TEST(Loudness, WeighsLikeTheEar) {
    const Signal silence(sample_rate);
    EXPECT_NEAR(Loudness({tone(997, 1), silence}).over(0, sample_rate), -3.01, 0.05);
    EXPECT_NEAR(Loudness({tone(997, 1), tone(997, 1)}).over(0, sample_rate), 0, 0.05);
    EXPECT_GT(Loudness({tone(8000, 1), silence}).over(0, sample_rate), -0.5);
    EXPECT_LT(Loudness({tone(30, 1), silence}).over(0, sample_rate), -5);
    Signal half_loud = tone(997, 10, 0.1);
    for (std::size_t i = 0; i < half_loud.size() / 3; ++i) half_loud[i] *= 10;
    EXPECT_NEAR(Loudness({half_loud, half_loud}).median_half_second(), -20, 0.1);
}

// The spectrum of a tone read by straight lines, as the mixer reads it, against the model's sum: what lies more than
// 200 Hz from the tone's new pitch is stray.
double measured_stray_db(const Signal& played, double hertz) {
    std::size_t size = 1;
    while (size < played.size()) size <<= 1;
    double heard = 0;
    double stray = 0;
    for (std::size_t bin = 1; bin < size / 2; ++bin) {
        const double bin_hertz = static_cast<double>(bin) * sample_rate / static_cast<double>(size);
        std::complex<double> sum = 0;
        for (std::size_t i = 0; i < played.size(); ++i) {
            sum += static_cast<double>(played[i]) *
                   std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(bin * i) / static_cast<double>(size));
        }
        (std::abs(bin_hertz - hertz) < 200 ? heard : stray) += std::norm(sum);
    }
    return 10 * std::log10(stray / heard);
}

TEST(Stray, FoldsBackWhatIsRaisedPastTheOutputsNyquistFrequency) {
    const Signal low = soft_tone(1000, 0.5);
    // Not a whole step: there the corners fall on the samples of the file and add nothing, which the sum overstates.
    EXPECT_LT(stray_db(low, 2.37, 44100), -55);
    EXPECT_NEAR(stray_db(low, 2.37, 44100), measured_stray_db(repitched(low, 2.37), 2370), 2);
    // 3 kHz raised eight times is 24 kHz: folded back at 44.1 kHz, almost heard as it is at 48.
    const Signal high = soft_tone(3000, 0.1);
    EXPECT_GT(stray_db(high, 8, 44100), 20);
    EXPECT_LT(stray_db(high, 7, 48000), -30);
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
