// Listens to the baked tracks as the game plays them, and tells what a player would hear amiss: a first start that
// carries a ring that was never played, a seam that doesn't sound like the track going straight on, and two tracks
// that sound alike. With --pictures, draws each track's spectrogram, its first start's and its seam's.
//
//     build/music_heard [--data DIR] [--pictures DIR] [--only starts|seams|likeness]

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "tools/heard/heard.h"
#include "tools/mix/mix.h"
#include "tools/synth/ogg.h"
#include "tools/synth/score.h"
#include "tools/synth/track.h"

namespace {

// The middle of a stereo pair, which the spectrograms draw.
synth::Signal mono_of(const std::vector<synth::Signal>& channels) {
    // Takes the length of the first channel and reads the second at the same indices, so it needs
    // at least two channels, the second no shorter than the first.
    synth::Signal mid(channels[0].size());
    for (std::size_t i = 0; i < mid.size(); ++i) mid[i] = (channels[0][i] + channels[1][i]) / 2;
    return mid;
}

using heard::Channels;

constexpr double start_seconds = 6;   // as long as any ring lasts
constexpr double most_louder_db = 1;  // than the piece, in every 50 ms of a first start
// The limit for both the seam as rendered and the seam as baked; the coding's own figure is
// printed beside them and held to no limit.
constexpr double most_band_change_db = 0.35;
constexpr double seam_window_seconds = 0.5;
// With after_seam this makes a stretch of 2.1 s, and the coding is measured over the same length
// so that its figure can be set beside the seam's.
constexpr double before_seam = 0.1;
constexpr double after_seam = 2;
// This and last_boss are track numbers, compared with the numbers read from the score files'
// names.
constexpr int title = 3;
constexpr int last_boss = 2;

// An empty `pictures` means that no spectrograms are drawn; each report checks this before it
// writes one.
struct Folders {
    std::filesystem::path data;
    std::filesystem::path scores;
    std::filesystem::path pictures;
};

// The baked track is what gets judged; the score is there to be rendered afresh as the reference
// for it.
struct Piece {
    synth::Score score;
    synth::Track baked;
};

// By track number.
std::map<int, Piece> read_pieces(const Folders& folders) {
    // A directory is listed in no particular order, so the map's sorting by key is what puts the
    // reports in track order.
    std::map<int, Piece> pieces;
    for (const auto& entry : std::filesystem::directory_iterator(folders.scores)) {
        const std::string stem = entry.path().stem().string();
        // The prefix must be checked before the number is taken, since substr(6) skips just the
        // length of "track_": "track_12.score" has the stem "track_12" and gives 12. A stem with
        // no digits there makes std::stoi throw, which main reports as an error.
        if (entry.path().extension() != ".score" || !stem.starts_with("track_")) continue;
        // The whole stem names the baked file too, so track_12.score goes with music/track_12.ogg.
        // For a number that is already in the map, emplace keeps the first piece.
        pieces.emplace(std::stoi(stem.substr(6)),
                       Piece{synth::parse_score(synth::read_lines(entry.path())),
                             synth::read_track_ogg(folders.data / "music" / (stem + ".ogg"))});
    }
    return pieces;
}

// True if no track's start is louder than its piece by more than the limit. One failure doesn't
// end the loop, so the remaining tracks are still measured and printed.
bool report_starts(const std::map<int, Piece>& pieces, const Folders& folders) {
    fmt::print(
        "What a first start carries that the piece doesn't play, in its first {:.0f} s: the loudest 50 ms of it, and "
        "the\n"
        "most it makes the start louder than the piece in any 50 ms above -70 dBFS (at most {:.0f} dB wanted), with "
        "the\n"
        "piece's level there:\n\n",
        start_seconds, most_louder_db);
    bool clean = true;
    for (const auto& [track, piece] : pieces) {
        // A copy, because fade_in changes the channels in place and the pieces are shared by the
        // later reports.
        Channels played = piece.baked.piece;
        Channels meant = synth::render_track(piece.score).piece;
        heard::fade_in(played);
        // The reference gets the same rise as the baked start; otherwise the fade itself would
        // count as a difference.
        heard::fade_in(meant);
        const heard::Stray stray = heard::stray(played, meant, start_seconds);
        // Only the gain in level decides. The loudest difference is printed but not judged, as
        // coding alone leaves one too.
        clean = clean && stray.louder_db <= most_louder_db;
        fmt::print(
            "  track {:>2}   loudest {:6.1f} dBFS   louder by {:5.1f} dB, where the piece is at {:6.1f} dBFS, "
            "{:.2f} s in\n",
            track, stray.loudest_db, stray.louder_db, stray.music_db, stray.at_seconds);
        if (!folders.pictures.empty()) {
            heard::write_spectrogram(mono_of(played), 0, 4, folders.pictures / fmt::format("start_{}.png", track));
        }
    }
    return clean;
}

bool report_seams(const std::map<int, Piece>& pieces, const Folders& folders) {
    fmt::print(
        "\nAt each seam, from {:.1f} s before it to {:.0f} s after: the largest difference in level from the track "
        "played\n"
        "straight on, in any octave band and any {:.1f} s, as rendered / as baked (at most {:.2f} dB wanted in both); "
        "and\n"
        "the coding's own, from the baked piece against the rendered one over as long a stretch from the loop "
        "point:\n\n",
        before_seam, after_seam, seam_window_seconds, most_band_change_db);
    bool seamless = true;
    for (const auto& [track, piece] : pieces) {
        const double loop = piece.score.seconds_at(piece.score.loop_step);
        // The reference for both measurements below, made from the score alone, so it carries no
        // coding.
        const Channels meant = synth::render_across_seam(piece.score, before_seam, after_seam).heard;
        const auto differs = [&](const synth::Track& played) {
            return heard::worst_band_difference(mix::play_across_seam(played, loop, before_seam, after_seam), meant, 0,
                                                seam_window_seconds);
        };
        // Looped in the same way as the baked track but never coded, so its figure shows what the
        // join does by itself.
        const synth::Track render = synth::render_track(piece.score);
        const double rendered = differs(render);
        const double baked = differs(piece.baked);
        // The music the seam goes on into, from the loop point, as coded against as rendered.
        const auto from_loop = [&](const Channels& channels) {
            // Offsets in samples: a loop point at 10 s takes the stretch from 10 s to 12.1 s. The
            // channels must reach that far past the loop point.
            const auto from = static_cast<std::ptrdiff_t>(synth::to_samples(loop));
            const auto length = static_cast<std::ptrdiff_t>(synth::to_samples(before_seam + after_seam));
            Channels stretch;
            for (const synth::Signal& channel : channels)
                stretch.emplace_back(channel.begin() + from, channel.begin() + from + length);
            return stretch;
        };
        // Helps to read the baked figure: if the two are close, the coding accounts for most of it
        // rather than the join.
        const double coding =
            heard::worst_band_difference(from_loop(piece.baked.piece), from_loop(render.piece), 0, seam_window_seconds);
        // The join must add nothing, and the coding, which the game streams, too little to hear.
        seamless = seamless && rendered <= most_band_change_db && baked <= most_band_change_db;
        fmt::print("  track {:>2}   at {:6.3f} s   {:.2f} / {:.2f} dB   the coding {:.2f} dB\n", track, loop, rendered,
                   baked, coding);
        if (!folders.pictures.empty()) {
            // One second before the seam and three after fill the four seconds drawn, so the join
            // lies a quarter of the way across.
            heard::write_spectrogram(mono_of(mix::play_across_seam(piece.baked, loop, 1, 3)), 0, 4,
                                     folders.pictures / fmt::format("seam_{}.png", track));
        }
    }
    return seamless;
}

bool report_likeness(const std::map<int, Piece>& pieces, const Folders& folders) {
    std::vector<int> tracks;
    std::vector<heard::Portrait> portraits;
    for (const auto& [track, piece] : pieces) {
        const synth::Signal mono = mono_of(piece.baked.piece);
        tracks.push_back(track);
        portraits.push_back(heard::portrait(mono));
        if (!folders.pictures.empty()) {
            heard::write_spectrogram(mono, 0, static_cast<double>(mono.size()) / synth::sample_rate,
                                     folders.pictures / fmt::format("track_{}.png", track));
        }
    }
    // Must be copied before standardise rewrites the portraits in place, since the distance in any
    // key needs them as they were measured.
    const std::vector<heard::Portrait> as_measured = portraits;
    heard::standardise(portraits);
    struct Pair {
        // `both` stays 0 until the medians over all the pairs are known.
        int a, b;
        double timbre, harmony, any_key, both = 0;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // Starting past i takes each pair once and no track with itself: four tracks give six
        // pairs.
        for (std::size_t j = i + 1; j < tracks.size(); ++j) {
            pairs.push_back({tracks[i], tracks[j], heard::timbre_distance(portraits[i], portraits[j]),
                             heard::harmony_distance(portraits[i], portraits[j]),
                             heard::harmony_distance_in_any_key(as_measured[i], as_measured[j])});
        }
    }
    const auto median = [&](double Pair::*figure) {
        std::vector<double> values;
        for (const Pair& pair : pairs) values.push_back(pair.*figure);
        // Works on a copy of the figures, so the pairs keep their order. For an even count it
        // takes the upper of the two middle values: of six, the fourth smallest.
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        return values[values.size() / 2];
    };
    const double timbre_median = median(&Pair::timbre);
    const double harmony_median = median(&Pair::harmony);
    const double any_key_median = median(&Pair::any_key);
    // Dividing by the medians puts timbre and harmony on one scale, where 1 is the median pair. A
    // timbre at 0.8 of its median and a harmony at 1.2 make 1.0 together.
    for (Pair& pair : pairs) pair.both = (pair.timbre / timbre_median + pair.harmony / harmony_median) / 2;
    // Can only be taken once the loop above has filled in `both` for every pair.
    const double both_median = median(&Pair::both);
    std::ranges::sort(pairs, {}, &Pair::both);

    fmt::print(
        "\nHow far apart two tracks sound, by timbre (mel cepstrum) and harmony (chroma), each against the median of "
        "the\n"
        "{} pairs, and both together; the nearest pairs first, and every pair with the title. Beside them, harmony in\n"
        "any key, which a player who hears the tracks hours apart may judge by, though it takes a major key for its\n"
        "relative minor:\n\n",
        pairs.size());
    bool apart = true;
    for (std::size_t rank = 0; rank < pairs.size(); ++rank) {
        const Pair& pair = pairs[rank];
        const bool with_title = pair.a == title || pair.b == title;
        // Pairs with the title are printed however far down they come, under their true rank, so
        // the printed numbers can jump.
        if (rank >= 5 && !with_title) continue;
        fmt::print(
            "  {:>2}. tracks {:>2} and {:>2}   timbre {:4.2f}   harmony {:4.2f}   both {:4.2f}   (in any key "
            "{:4.2f})\n",
            rank + 1, pair.a, pair.b, pair.timbre / timbre_median, pair.harmony / harmony_median, pair.both,
            pair.any_key / any_key_median);
        // Only this pair decides the result, and since it includes the title the line above never
        // skips it. If either track is absent, `apart` stays true.
        if (with_title && (pair.a == last_boss || pair.b == last_boss)) apart = pair.both >= both_median;
    }
    fmt::print("\n  the median pair: both {:.2f}; the last boss's track is {} the title than that\n", both_median,
               apart ? "no nearer" : "nearer");
    return apart;
}

}  // namespace

int main(int argc, char** argv) {
    // The defaults must be in place before the options are added, as capture_default_str takes the
    // value of that moment for the help text.
    Folders folders{.data = DATA_FOLDER, .scores = MUSIC_FOLDER};
    CLI::App command_line("Listens to the baked tracks as the game plays them.");
    command_line.add_option("--data", folders.data, "the baked music")->capture_default_str();
    command_line.add_option("--scores", folders.scores, "the scores of the tracks")->capture_default_str();
    command_line.add_option("--pictures", folders.pictures, "writes spectrograms there");
    std::string only;
    command_line.add_option("--only", only, "measures only the first starts, the seams or the likeness")
        ->check(CLI::IsMember({"starts", "seams", "likeness"}));
    // Returns from main by itself after --help or a wrong option, so nothing is read or measured
    // then.
    CLI11_PARSE(command_line, argc, argv);
    try {
        const std::map<int, Piece> pieces = read_pieces(folders);
        const auto asked = [&](const char* part) { return only.empty() || only == part; };
        // A part that wasn't asked for is not run and counts as passed. Each result is stored
        // before they are combined, so a failure in one report doesn't keep the next from running.
        const bool starts = !asked("starts") || report_starts(pieces, folders);
        const bool seams = !asked("seams") || report_seams(pieces, folders);
        const bool likeness = !asked("likeness") || report_likeness(pieces, folders);
        return starts && seams && likeness ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
