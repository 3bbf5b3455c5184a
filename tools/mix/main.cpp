// Mixes each fight's track with the effects that matter most in a fight, as the game plays them, and tells how far each
// stands above the music; and joins each track's end to its loop point as the game does, and tells what the join loses.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "audio/sounds.h"
#include "core/boss_data.h"
#include "tools/mix/mix.h"
#include "tools/synth/ogg.h"
#include "tools/synth/score.h"
#include "tools/synth/track.h"

namespace {

using synth::Signal;

// Effects and music are at the same gain whenever the two volume settings are equal, as they are by default.
struct Layer {
    Sound sound;
    double pitch = 1;  // the middle of the game's random range
    double delay = 0;  // seconds
};

struct Effect {
    const char* name;
    std::vector<Layer> layers;
};

const std::vector<Effect> fight_effects{
    {"boss hit", {{sd_boss_damage_4}, {sd_boss_damage_3}}},
    {"hurt", {{sd_player_damage_1, 1.05}, {sd_player_damage_2}}},
    // One capture owes one blip, and the HUD plays one more at the next step up, two frames on.
    {"capture", {{sd_projectile_chain, 0.9}, {sd_projectile_chain, 0.95, 2 / 60.0}}},
    {"break", {{sd_break}}},
    {"gem", {{sd_gem_3, 1.05}}},
};

constexpr double wanted_margin_db = 6;
constexpr double most_seam_change_db = 1;  // either way: a dip, or a swell such as a click
constexpr double most_cut_db = -20;        // a ring-out carried over to within a hundredth of its energy
constexpr double seconds_before_seam = 0.1;
constexpr double seconds_after_seam = 2;
constexpr double seconds_between_effects = 1.5;

struct Folders {
    std::filesystem::path data;
    std::filesystem::path scores;
    std::filesystem::path mixes;
};

std::set<int> fight_tracks() {
    std::set<int> tracks;
    for (int level = 1; level <= level_count; ++level) tracks.insert(boss_data[level].bgm);
    return tracks;
}

Signal render(const Effect& effect, const Folders& folders) {
    Signal mixed;
    for (const Layer& layer : effect.layers) {
        const Signal part = mix::repitched(
            synth::read_ogg(folders.data / "sounds" / (std::string(layer.sound.name) + ".ogg")).at(0), layer.pitch);
        const std::size_t at = synth::to_samples(layer.delay);
        mixed.resize(std::max(mixed.size(), at + part.size()));
        synth::mix_into(mixed, part, at, 1);
    }
    return mixed;
}

synth::Track read_track(const std::filesystem::path& score, const Folders& folders) {
    return synth::read_track_ogg(folders.data / "music" / score.filename().replace_extension(".ogg"));
}

// The piece, which is what a fight's music is for all but the few seconds after a seam.
std::vector<Signal> read_track(int track, const Folders& folders) {
    return read_track(fmt::format("track_{}.score", track), folders).piece;
}

// The track with the effects in turn, one every second and a half, as a file to look at or listen to.
void write_mix(int track, std::vector<Signal> music, const std::vector<Signal>& effects, const Folders& folders) {
    std::size_t next = 0;
    for (double at = 1; synth::to_samples(at) < music[0].size(); at += seconds_between_effects) {
        for (Signal& channel : music) synth::mix_into(channel, effects[next], synth::to_samples(at), 1);
        next = (next + 1) % effects.size();
    }
    std::filesystem::create_directories(folders.mixes);
    synth::write_ogg(folders.mixes / fmt::format("fight_{}.ogg", track), music, 0.8);
}

bool report_effects(const Folders& folders) {
    std::vector<Signal> effects;
    for (const Effect& effect : fight_effects) effects.push_back(render(effect, folders));

    fmt::print(
        "Each effect over the fight's music, in dB, in the octave where the effect is strongest\n"
        "(typical moment / nine moments in ten, @ the octave's middle in Hz); {:.0f} or more is wanted:\n\n",
        wanted_margin_db);
    fmt::print("{:>6}", "track");
    for (const Effect& effect : fight_effects) fmt::print("{:>22}", effect.name);
    fmt::print("\n");
    bool all_stand_out = true;
    for (int track : fight_tracks()) {
        const std::vector<Signal> music = read_track(track, folders);
        const mix::BandFrames frames = mix::band_frames(mix::middle(music));
        fmt::print("{:>6}", track);
        for (const Signal& effect : effects) {
            const mix::Standing standing = mix::stand_out(effect, frames);
            all_stand_out = all_stand_out && standing.median_db >= wanted_margin_db;
            fmt::print("{:>22}", fmt::format("{:+.1f} / {:+.1f} @{:.0f}", standing.median_db, standing.low_tenth_db,
                                             mix::band_hertz[standing.band]));
        }
        fmt::print("\n");
        if (!folders.mixes.empty()) write_mix(track, music, effects, folders);
    }
    return all_stand_out;
}

bool report_seams(const Folders& folders) {
    fmt::print(
        "\nAt each seam, where the track goes back to its loop point, as rendered / as baked: how far the level dips\n"
        "and swells, in dB (at most {:.0f}); and what is lost of what the end leaves ringing, as rendered, in dB of "
        "it\n"
        "(at most {:.0f}; 0 is all of it):\n\n",
        most_seam_change_db, most_cut_db);
    std::set<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(folders.scores)) {
        if (entry.path().extension() == ".score") sources.insert(entry.path());
    }
    bool all_seamless = true;
    for (const std::filesystem::path& source : sources) {
        const synth::Score score = synth::parse_score(synth::read_lines(source));
        const double loop = score.seconds_at(score.loop_step);
        const synth::AcrossSeam across = synth::render_across_seam(score, seconds_before_seam, seconds_after_seam);
        const auto measure = [&](const synth::Track& track) {
            return mix::measure_seam(mix::play_across_seam(track, loop, seconds_before_seam, seconds_after_seam),
                                     across, seconds_before_seam);
        };
        const mix::Seam rendered = measure(synth::render_track(score));
        // The file that the game streams, where the encoding has its say at the seam. Its loss would mostly be the
        // encoding's noise, which is louder than a faint ring-out.
        const mix::Seam baked = measure(read_track(source, folders));
        all_seamless = all_seamless && rendered.cut_db <= most_cut_db;
        for (const mix::Seam& seam : {rendered, baked}) {
            all_seamless = all_seamless && seam.dip_db <= most_seam_change_db && seam.swell_db <= most_seam_change_db;
        }
        fmt::print("{:>10} at {:6.3f} s   dip {:4.1f} / {:4.1f}   swell {:4.1f} / {:4.1f}   lost {:6.1f}",
                   source.stem().string(), loop, rendered.dip_db, baked.dip_db, rendered.swell_db, baked.swell_db,
                   rendered.cut_db);
        if (loop > 0) fmt::print("   the introduction rings on at {:+.1f}", rendered.intro_db);
        fmt::print("\n");
    }
    return all_seamless;
}

}  // namespace

int main(int argc, char** argv) {
    Folders folders{.data = DATA_FOLDER, .scores = MUSIC_FOLDER};
    CLI::App command_line("Measures the effects of a fight against its music, and the seams of the tracks.");
    command_line.add_option("--data", folders.data, "the baked sounds and music")->capture_default_str();
    command_line.add_option("--scores", folders.scores, "the scores of the tracks")->capture_default_str();
    command_line.add_option("--write", folders.mixes, "writes each fight's mix there as fight_<track>.ogg");
    std::string only;
    command_line.add_option("--only", only, "measures only the effects or only the seams")
        ->check(CLI::IsMember({"effects", "seams"}));
    CLI11_PARSE(command_line, argc, argv);
    try {
        const bool effects_stand_out = only == "seams" || report_effects(folders);
        const bool seams_hold = only == "effects" || report_seams(folders);
        return effects_stand_out && seams_hold ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
