// Mixes each fight's track with the effects that matter most in a fight, as the game plays them, and tells how far each
// stands above the music; and joins each track's end to its loop point as the game does, and tells what the join loses.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ranges>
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
    {"heart", {{sd_heal_1, 1.05}}},
};

constexpr double wanted_margin_db = 6;
constexpr double wanted_break_lu = 6;
constexpr int moments_per_track = 400;
constexpr double break_seconds = 0.5;
// The HUD raises the blip by a twentieth with every bullet of a chain, from 0.9, without end. A long chain is rare, so
// the first ten steps, which every fight hears, are each measured.
constexpr std::array blip_chains{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 50, 75, 100, 125, 150};
constexpr std::array output_rates{44100, 48000};
constexpr double most_stray_db = -45;
constexpr double shortest_note_ms = 30;    // down to 20 dB under its loudest: shorter, it is heard as a tick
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

Signal read_effect(Sound sound, const Folders& folders) {
    return synth::read_ogg(folders.data / "sounds" / (std::string(sound.name) + ".ogg")).at(0);
}

Signal render(const Effect& effect, const Folders& folders) {
    Signal mixed;
    for (const Layer& layer : effect.layers) {
        const Signal part = mix::repitched(read_effect(layer.sound, folders), layer.pitch);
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

double blip_pitch(int chain) {
    return 0.9 + (chain - 1) / 20.0;
}

// The capture's blip at a step of a chain, as the mixer plays it, and the octave around the pitch it sounds at, where
// the music can hide it.
struct Blip {
    int chain;
    Signal played;
    double hertz;  // its pitch
    mix::Band band;
};

std::vector<Blip> read_blips(const Folders& folders) {
    const Signal blip = read_effect(sd_projectile_chain, folders);
    std::vector<Blip> blips;
    for (int chain : blip_chains) {
        Signal played = mix::repitched(blip, blip_pitch(chain));
        const double hertz = mix::strongest_hertz(played);
        blips.push_back({chain, std::move(played), hertz, mix::octave_around(hertz)});
    }
    return blips;
}

struct Fight {
    int track;
    std::vector<Signal> music;
    mix::BandFrames frames;  // the octaves, then the octave of each blip
};

std::vector<Fight> read_fights(const std::vector<Blip>& blips, const Folders& folders) {
    std::vector<mix::Band> bands = mix::octaves();
    for (const Blip& blip : blips) bands.push_back(blip.band);
    std::vector<Fight> fights;
    for (int track : fight_tracks()) {
        std::vector<Signal> music = read_track(track, folders);
        mix::BandFrames frames = mix::band_frames(music, bands);
        fights.push_back({track, std::move(music), std::move(frames)});
    }
    return fights;
}

mix::Standing stand_out(const Signal& effect, const Fight& fight) {
    return mix::stand_out(effect, fight.frames, moments_per_track, static_cast<unsigned>(fight.track));
}

bool report_effects(const std::vector<Fight>& fights, const Folders& folders) {
    std::vector<Signal> effects;
    for (const Effect& effect : fight_effects) effects.push_back(render(effect, folders));
    const Signal& burst =
        effects[std::ranges::find(fight_effects, std::string_view("break"), &Effect::name) - fight_effects.begin()];
    const double burst_lufs = mix::Loudness({burst, burst}).over(0, synth::to_samples(break_seconds));

    fmt::print(
        "Each effect over the fight's music in the octave where the effect is strongest, in dB: its mean there over\n"
        "the time it sounds (down to 20 dB under its loudest) against the music's over that time, at {} random\n"
        "moments of the track (the worst / nine moments in ten / a typical moment, @ the octave's middle in Hz);\n"
        "{:.0f} or more is wanted nine times in ten. Last, the break's first {:.1f} s over the music's median half-\n"
        "second, K-weighted, in LU; {:.0f} or more is wanted:\n\n",
        moments_per_track, wanted_margin_db, break_seconds, wanted_break_lu);
    fmt::print("{:>6}", "track");
    for (const Effect& effect : fight_effects) fmt::print("{:>26}", effect.name);
    fmt::print("{:>9}\n", "break LU");
    bool all_stand_out = true;
    for (const Fight& fight : fights) {
        fmt::print("{:>6}", fight.track);
        for (const Signal& effect : effects) {
            const mix::Standing standing = stand_out(effect, fight);
            all_stand_out = all_stand_out && standing.low_tenth_db >= wanted_margin_db;
            fmt::print("{:>26}", fmt::format("{:+.1f} /{:+.1f} /{:+.1f} @{:.0f}", standing.worst_db,
                                             standing.low_tenth_db, standing.median_db, standing.hertz));
        }
        const double burst_lu = burst_lufs - mix::Loudness(fight.music).median_half_second();
        all_stand_out = all_stand_out && burst_lu >= wanted_break_lu;
        fmt::print("{:>+9.1f}\n", burst_lu);
        if (!folders.mixes.empty()) write_mix(fight.track, fight.music, effects, folders);
    }
    return all_stand_out;
}

// From the first to the last millisecond within 20 dB of the loudest.
double sounding_ms(const Signal& signal) {
    const std::size_t length = synth::sample_rate / 1000;
    std::vector<double> levels;
    for (std::size_t from = 0; from + length <= signal.size(); from += length) {
        levels.push_back(synth::rms(std::span(signal).subspan(from, length)));
    }
    const double least = std::ranges::max(levels) * synth::from_db(-20);
    const auto sounds = [&](double level) { return level >= least; };
    const auto first = std::ranges::find_if(levels, sounds) - levels.begin();
    const auto last = levels.rend() - std::ranges::find_if(levels | std::views::reverse, sounds);
    return static_cast<double>(last - first);
}

// The blip at each step of `blip_chains` in turn, 0.4 s apart, as the mixer plays it to an output of each rate.
void write_blips(const Signal& blip, const Folders& folders) {
    std::filesystem::create_directories(folders.mixes);
    for (int rate : output_rates) {
        Signal row;
        for (int chain : blip_chains) {
            const std::size_t at = row.size();
            row.resize(at + static_cast<std::size_t>(rate * 4 / 10));
            synth::mix_into(row, mix::repitched(blip, blip_pitch(chain) * synth::sample_rate / rate), at, 1);
        }
        synth::write_wav(folders.mixes / fmt::format("blips_{}.wav", rate), {row}, rate);
    }
}

bool report_blip(const std::vector<Blip>& blips, const std::vector<Fight>& fights, const Folders& folders) {
    const Signal file = read_effect(sd_projectile_chain, folders);
    if (!folders.mixes.empty()) write_blips(file, folders);
    fmt::print(
        "\nThe capture's blip along a chain, as the mixer plays it: its pitch; what is heard where it does not belong\n"
        "at an output of 44.1 / 48 kHz, in dB of the blip (at most {:.0f}); how long it sounds, in ms, down to 20 dB\n"
        "under its loudest (at least {:.0f}); and, the one blip alone, how far it stands over the music in the octave\n"
        "around its pitch, as the effects above (worst / nine in ten / typical, in the track where nine in ten is\n"
        "lowest, @ the blip's pitch in Hz; at least {:.0f} nine moments in ten):\n\n",
        most_stray_db, shortest_note_ms, wanted_margin_db);
    bool all_clean = true;
    for (std::size_t b = 0; b < blips.size(); ++b) {
        const Blip& blip = blips[b];
        const double pitch = blip_pitch(blip.chain);
        std::array<double, output_rates.size()> stray{};
        std::ranges::transform(output_rates, stray.begin(), [&](int rate) { return mix::stray_db(file, pitch, rate); });
        const double length_ms = sounding_ms(blip.played);
        const mix::Sounding heard = mix::sounding(mix::band_frames(blip.played, std::span(&blip.band, 1))[0]);
        mix::Standing lowest{.low_tenth_db = std::numeric_limits<double>::infinity()};
        int lowest_track = 0;
        for (const Fight& fight : fights) {
            const mix::Standing standing = mix::stand_out(heard, fight.frames[mix::band_hertz.size() + b],
                                                          moments_per_track, static_cast<unsigned>(fight.track));
            if (standing.low_tenth_db < lowest.low_tenth_db) {
                lowest = standing;
                lowest_track = fight.track;
            }
        }
        all_clean = all_clean && std::ranges::max(stray) <= most_stray_db && length_ms >= shortest_note_ms &&
                    lowest.low_tenth_db >= wanted_margin_db;
        fmt::print(
            "chain {:>3}  pitch {:4.2f}   stray {:6.1f} / {:6.1f}   {:4.0f} ms   {:+5.1f} /{:+5.1f} /{:+5.1f} in track "
            "{:>2} @{:.0f}\n",
            blip.chain, pitch, stray[0], stray[1], length_ms, lowest.worst_db, lowest.low_tenth_db, lowest.median_db,
            lowest_track, blip.hertz);
    }
    return all_clean;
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
    command_line.add_option("--write", folders.mixes,
                            "writes each fight's mix there as fight_<track>.ogg, and the blip along a chain as "
                            "blips_<output rate>.wav");
    std::string only;
    command_line.add_option("--only", only, "measures only the effects or only the seams")
        ->check(CLI::IsMember({"effects", "seams"}));
    CLI11_PARSE(command_line, argc, argv);
    try {
        bool sound = true;
        if (only != "seams") {
            const std::vector<Blip> blips = read_blips(folders);
            const std::vector<Fight> fights = read_fights(blips, folders);
            sound = report_effects(fights, folders);
            sound = report_blip(blips, fights, folders) && sound;
        }
        if (only != "effects") sound = report_seams(folders) && sound;
        return sound ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
