/*
 * Runs short scores and effects, written as text, through the synth tools and compares the notes,
 * times, samples and error messages that come out with known values. The Score tests share parse,
 * which puts a fixed head above the rows under test, so the line numbers they expect depend on
 * that head's length. Tests that need real files use SourceFiles, which gives them a folder and
 * clears it afterwards. Sound is judged by its level in decibels, by exact samples or by the
 * strength of one frequency.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <complex>
#include <fstream>
#include <numbers>
#include <sstream>

#include "tools/synth/bake.h"
#include "tools/synth/effect.h"
#include "tools/synth/ogg.h"
#include "tools/synth/score.h"
#include "tools/synth/tone.h"
#include "tools/synth/track.h"

namespace synth {
namespace {

// The rows begin on line 7.
Score parse(const std::string& rows, const std::string& ending = "play a") {
    std::istringstream text(
        "key C major\n"
        "tempo 120\n"
        "instrument lead low=c3\n"
        "instrument second\n"
        "drum K notes=c2\n"
        "section a\n" +
        rows + "\n" + ending);
    return parse_score(read_lines(text, "tune"));
}

// An empty result means that the score was accepted. An exception of another type is not caught
// and fails the test.
std::string error_of(const std::string& rows, const std::string& ending = "play a") {
    try {
        parse(rows, ending);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

std::vector<int> field_of(const std::vector<Note>& notes, int Note::*field) {
    std::vector<int> values;
    values.reserve(notes.size());
    for (const Note& note : notes) values.push_back(note.*field);
    return values;
}

// Source files in a folder of their own, which goes when the test ends.
class SourceFiles : public testing::Test {
protected:
    ~SourceFiles() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary, so the file is closed before the path is returned and can be read
    // at once.
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name) << text;
        return folder / name;
    }

    // The message of what `run` throws, or "" if it throws nothing.
    static std::string error_of(const auto& run) {
        try {
            run();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("catchfire-synth-" + std::to_string(getpid()));
};

// Correlates one second of the signal with a complex wave at `hertz`, scaled so that a sine of
// amplitude 1 gives about 1. The signal must hold at least sample_rate samples. The Hann window
// fades both ends, which keeps strong tones from leaking into distant frequencies; its mean is 1,
// so it needs no correction.
double amplitude_at(const Signal& signal, double hertz) {
    std::complex<double> sum;
    for (int i = 0; i < sample_rate; ++i) {
        const double time = static_cast<double>(i) / sample_rate;
        const double window = 1 - std::cos(2 * std::numbers::pi * time);
        sum += signal[i] * window * std::polar(1.0, 2 * std::numbers::pi * hertz * time);
    }
    return 2 * std::abs(sum) / sample_rate;
}

// A length holds until another is given, so the rest, e4 and g4 last 4 steps each. The tie adds 2
// steps to g4 across the bar line, which makes 6, and c5 starts at 12 + 6 = 18.
TEST(Score, LengthsCarryOnAndTiesCrossBarLines) {
    const auto notes = parse("chords C | C |\nlead c4:4 r e4 g4 | -:2 c5:14 |").voices.at("lead");
    EXPECT_EQ(field_of(notes, &Note::pitch), (std::vector{60, 64, 67, 72}));
    EXPECT_EQ(field_of(notes, &Note::start), (std::vector{0, 8, 12, 18}));
    EXPECT_EQ(field_of(notes, &Note::length), (std::vector{4, 4, 6, 14}));
}

// A glide is the earlier pitch less the note's own: 60 - 64 = -4. The c4 that opens the repeated
// bar does not slide.
TEST(Score, ASlideComesFromTheNoteBefore) {
    const auto notes = parse("chords C | C |\nlead c4:8 ~e4 |").voices.at("lead");
    EXPECT_EQ(field_of(notes, &Note::glide), (std::vector{0, -4, 0, -4}));
}

// A 0 is the chord's bass; other numbers count from its root. Am gives a3, its third c4, a4 for
// the seventh that it lacks, and c5 for the tenth. G7/B gives b3 as the bass and again as the
// third, then f4 as the seventh and b4 as the tenth.
TEST(Score, AShortRowRepeatsAndFollowsTheChords) {
    const auto notes = parse("chords Am | G7/B |\nlead 0:4 3 7 10 |").voices.at("lead");
    EXPECT_EQ(field_of(notes, &Note::pitch), (std::vector{57, 60, 69, 72, 59, 59, 65, 71}));
}

// A chord tone gets the next chord tone below it: c5 gives g4, e5 gives c5. The d5 is outside the
// chord and gets g4, not the c5 a tone below it.
TEST(Score, ASecondVoiceKeepsToTheChordUnderTheTune) {
    const auto notes = parse("chords C |\nlead c5:4 e5 g5 d5 |\nsecond under lead").voices.at("second");
    EXPECT_EQ(field_of(notes, &Note::pitch), (std::vector{67, 72, 76, 67}));
}

// Step 2 would fall at 0.25 s; a quarter of those two steps, 0.0625 s, is added. Step 4 is on the
// beat and stays put.
TEST(Score, SwingDelaysOffBeatsOnly) {
    const Score score = parse("swing 2 0.25\nchords C |");
    EXPECT_DOUBLE_EQ(score.seconds_at(2), 0.3125);
    EXPECT_DOUBLE_EQ(score.seconds_at(4), 0.5);
}

TEST(Track, NoTwoStrokesOfADrumAreAlikeNorFarApart) {
    const Score score = parse("chords C |\ndrums ....K...K...K... |");
    const Signal left = render_track(score).piece[0];
    std::vector<double> peaks;
    std::vector<Signal> strokes;
    // The strokes start 0.5 s apart, so these cuts of 0.1 s don't overlap.
    for (int step : {4, 8, 12}) {
        const auto from = left.begin() + static_cast<std::ptrdiff_t>(to_samples(score.seconds_at(step)));
        strokes.emplace_back(from, from + static_cast<std::ptrdiff_t>(to_samples(0.1)));
        peaks.push_back(to_db(peak(strokes.back())));
    }
    EXPECT_NE(strokes[0], strokes[1]);
    EXPECT_NE(strokes[1], strokes[2]);
    const auto [softest, loudest] = std::ranges::minmax(peaks);
    EXPECT_GT(loudest - softest, 0.05);
    EXPECT_LT(loudest - softest, 3.5);
}

TEST(Track, ASectionPlaysAtItsOwnLevel) {
    const Score score = parse(
        "chords C |\nlead c5:16 |\ndrums K...K...K...K... |\n"
        "section b\nlevel -6\nchords C |\nlead c5:16 |\ndrums K...K...K...K... |",
        "play a b");
    const Signal left = render_track(score).piece[0];
    // Measures from 0.1 s to 1.6 s after the bar line, which leaves out the onset and stays inside
    // the 2 s bar. Both bars hold the same notes, so their ratio shows the section's level.
    const auto bar = [&](int step) {
        const auto from = left.begin() + static_cast<std::ptrdiff_t>(to_samples(score.seconds_at(step) + 0.1));
        return rms(std::span(from, from + static_cast<std::ptrdiff_t>(to_samples(1.5))));
    };
    EXPECT_NEAR(to_db(bar(16) / bar(0)), -6, 1);
}

// A held chord ends the track and its echo rings on; the track opens on a rest. Only a seam may hear that ring: the
// piece opens in silence, and as it comes round the ring fills the rest as it would have gone on.
TEST(Track, WhatTheEndLeavesRingingIsHeardOnlyAtTheSeam) {
    std::istringstream text(
        "key C major\ntempo 120\necho 3 0.5\ninstrument lead release=0.4 echo=0.6\n"
        "section a\nchords C | C |\nlead r:8 c5:8 | e5:4 g5 c6:8 |\nplay a\n");
    const Score score = parse_score(read_lines(text, "tune"));
    const Track track = render_track(score);
    const std::size_t rest = to_samples(score.seconds_at(8));
    for (std::size_t c = 0; c < 2; ++c) {
        EXPECT_LT(to_db(peak(std::span(track.piece[c]).first(rest))), -100);
        EXPECT_GT(to_db(rms(std::span(track.ring[c]).first(rest))), -40);
        // The piece is silent under the rest, so what is heard there the second time round must be
        // exactly the ring.
        const std::vector<Signal> again = heard_again(track, 0);
        EXPECT_EQ(Signal(again[c].begin(), again[c].begin() + static_cast<std::ptrdiff_t>(rest)),
                  Signal(track.ring[c].begin(), track.ring[c].begin() + static_cast<std::ptrdiff_t>(rest)));
    }
}

TEST(Score, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> mistakes[]{
        {"lead c4:8 e4:7 |", "has 15 steps"},
        {"lead 1:16 1 1 |", "has 48 steps"},
        {"drums K...K...K...K.. |", "has 15 steps"},
        {"drums Q............... |", "unknown drum"},
        {"lead c4:16 | c4 | c4 |", "3 bars don't fill"},
        {"lead c4:16", "bar line"},
        {"lead h4:16 |", "not a note"},
        {"lead 1:4 3 5 99 |", "'99' lies above b9"},
        {"lead r:8 - |", "a tie needs"},
        {"lead ~c4:16 |", "a slide needs"},
        {"lead $tune", "unknown pattern"},
        {"lead f4:8 e4 |", "at odds"},
        {"lead c#4:2 g4:14 |", "at odds"},
        {"instrument pad wobble=1", "unknown setting"},
        {"swing 2 1", "'1' must be below 1"},
        {"instrument pad release=11", "'11' is more than 10"},
        {"instrument pad gate=1.5", "'1.5' is more than 1"},
        {"lead c4:4:9 c4:12 |", "'c4:4:9' has more than one length"},
        {"lead $tune*2*2", "'$tune*2*2' has more than one count"},
        {"let tune", "'let' needs 2 value(s)"},
        {"drum k notes=c2", "one capital letter, not 'k'"},
        {"tempo 120 140", "'tempo' takes 1 value(s)"},
        {"second under lead |", "'under' takes one instrument"},
        {"drum Kick notes=c2", "one capital letter, not 'Kick'"},
        {"echo 3 1.5", "'1.5' must be below 1"},
        {"level -6 -3", "'level' takes 1 value(s)"},
    };
    for (const auto& [row, message] : mistakes) {
        const std::string error = error_of(std::string("chords C | C |\n") + row);
        EXPECT_TRUE(error.starts_with("tune:8: ") && error.find(message) != std::string::npos) << row << ": " << error;
    }
    // This c#4 passes because it moves on by a semitone to d4. In the table the same short c#4
    // fails when it leaps to g4, and an f4 held for 8 steps fails although e4 is a semitone away.
    EXPECT_EQ(error_of("chords C |\nlead c#4:2 d4:14 |"), "");
}

TEST(Score, SettingsOfTheWholeTrackComeBeforeTheFirstPlay) {
    EXPECT_DOUBLE_EQ(parse("chords C |\ntempo 60").seconds_at(16), 4);
    for (const char* setting : {"tempo 60", "meter 3 4", "swing 2 0.1", "echo 2 0.1", "key G major"}) {
        const std::string command = std::string(setting).substr(0, std::string(setting).find(' '));
        EXPECT_EQ(error_of("chords C |", std::string("play a\n") + setting + "\nplay a"),
                  "tune:9: '" + command + "' must come before the first 'play'");
    }
}

TEST(Score, ARepeatThatWouldFillTheMemoryFailsFirst) {
    EXPECT_EQ(error_of("chords C |\nlet p c4:4 c4 c4 c4 |\nlet p $p*9999\nlet p $p*3"),
              "tune:10: '$p*3' makes more than 100000 words");
    EXPECT_EQ(error_of("let bar C |\nchords $bar*9999"), "tune:9: the track would last 19998 s, more than 600");
}

TEST(Score, TheIntroMustEndAtTheLoopPoint) {
    // At 44100 samples a second, the bar line at 2 s is sample 88200.
    for (const char* seconds : {"2", "2.000011"}) {
        EXPECT_EQ(error_of("chords C |", std::string("play a\nloop ") + seconds + "\nplay a"), "") << seconds;
    }
    // The loop point is rounded to a sample: 2.000011 s is 88200.49 and still meets the bar line,
    // while 2.000012 s is 88200.53 and lands on the next sample. 1.999988 s rounds to the sample
    // before.
    for (const char* seconds : {"2.000012", "1.999988", "2.01"}) {
        const std::string error = error_of("chords C |", std::string("play a\nloop ") + seconds + "\nplay a");
        EXPECT_TRUE(error.starts_with("tune:9: the intro ends at 2.000000 s, on sample 88200")) << error;
    }
}

// The mistake is on line 2, after a layer that sounds.
TEST(Effect, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> mistakes[]{
        {"echo 0.1 1", "'1' must be below 1"},
        {"peak -0.5", "a peak must be under -1 dBFS"},
        {"peak -12 -3", "'peak' takes 1 value(s)"},
        {"layer notes=c5 length=20", "the layer lasts until 20.0 s, more than 10"},
        {"layer notes=c5,d5 every=9.95", "the layer lasts until 10.1 s"},
        {"layer notes=c5 release=11", "'11' is more than 10"},
        {"echo 3 0.5", "the echo lasts until 12.1 s"},
    };
    for (const auto& [line, message] : mistakes) {
        std::istringstream text(std::string("layer notes=c5\n") + line);
        std::string error;
        try {
            render_effect(read_lines(text, "blip"));
        } catch (const std::runtime_error& thrown) {
            error = thrown.what();
        }
        EXPECT_TRUE(error.starts_with("blip:2: ") && error.find(message) != std::string::npos) << line << ": " << error;
    }
}

TEST_F(SourceFiles, AnIncludeMayRecurButNotComeBackAround) {
    // A repeated include yields its lines again: two from band.inc, and so four from a tune that
    // includes it twice.
    write("drums.inc", "drum K notes=c2\n");
    write("band.inc", "include drums.inc\ninclude drums.inc\n");
    EXPECT_EQ(read_lines(write("tune.score", "include band.inc\ninclude band.inc\n")).size(), 4U);

    write("ring.inc", "tempo 120\ninclude loop.inc\n");
    write("loop.inc", "include ring.inc\n");
    const std::string ring = error_of([&] { read_lines(write("ring.score", "include ring.inc\n")); });
    EXPECT_TRUE(ring.ends_with("loop.inc:1: 'ring.inc' would include itself")) << ring;
    const std::string self = error_of([&] { read_lines(write("self.score", "\ninclude self.score\n")); });
    EXPECT_TRUE(self.ends_with("self.score:2: 'self.score' would include itself")) << self;
}

TEST_F(SourceFiles, AnIncludeThatCannotBeReadNamesItsLine) {
    const std::string error = error_of([&] { read_lines(write("tune.score", "key C major\ninclude bnad.inc\n")); });
    EXPECT_TRUE(error.find("tune.score:2: cannot read") != std::string::npos) << error;
    EXPECT_TRUE(error.ends_with("bnad.inc'")) << error;
}

TEST_F(SourceFiles, ASourceWithNothingToHearFailsByNameAndWritesNothing) {
    const std::filesystem::path ogg = folder / "out.ogg";
    // An audible source goes first, to show that bake does write to this path. The file must then
    // be removed, or the checks below would find it. The 0.5 dB leaves room for the lossy
    // encoding.
    bake(write("blip.sound", "peak -20\nlayer notes=c5 length=0.05\n"), ogg);
    EXPECT_NEAR(to_db(peak(read_ogg(ogg).at(0))), -20, 0.5);
    std::filesystem::remove(ogg);

    const std::pair<const char*, const char*> sources[]{
        {"rests.score", "key C major\ninstrument lead\nsection a\nchords C |\nlead r:16 |\nplay a\n"},
        {"echo.sound", "echo 0.1 0.5\n"},
        {"empty.score", "# to do\n"},
    };
    const char* messages[]{"the track is silent", "the effect is silent", "the score plays nothing"};
    for (std::size_t i = 0; i < std::size(sources); ++i) {
        const auto [name, text] = sources[i];
        const std::filesystem::path source = write(name, text);
        EXPECT_EQ(error_of([&] { bake(source, ogg); }), source.string() + ": " + messages[i]);
        EXPECT_FALSE(std::filesystem::exists(ogg)) << name;
    }
}

// The eleventh harmonic of 3520 Hz is 38720 Hz, above half the sample rate, so it would fold down
// to 44100 - 38720 = 5380 Hz. No true harmonic lies there, so what is measured at that frequency
// is aliasing. The check of the fundamental keeps a silent tone from passing.
TEST(Tone, IsInTuneAndBarelyAliases) {
    constexpr int a7 = 105;
    constexpr double hertz = 3520;
    constexpr double eleventh_harmonic_folded = sample_rate - 11 * hertz;
    // A triangle's eleventh harmonic is 1/121 of its fundamental against 1/11 for a saw, so it can
    // meet a stricter limit.
    for (const auto& [wave, most_db] : {std::pair{Wave::pulse, -45}, {Wave::saw, -45}, {Wave::triangle, -65}}) {
        const Signal tone = render_tone({.wave = wave}, a7, 1);
        EXPECT_GT(amplitude_at(tone, hertz), 1);
        EXPECT_LT(to_db(amplitude_at(tone, eleventh_harmonic_folded)), most_db);
    }
}

}  // namespace
}  // namespace synth
