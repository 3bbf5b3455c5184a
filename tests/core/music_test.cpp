// Listens to the real mixer through its loopback device.

#include "core/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <numeric>
#include <sndfile.hh>
#include <thread>

#include "audio/sounds.h"
#include "combat/chain.h"
#include "combat/damage.h"
#include "core/settings.h"
#include "engine/backend/openal_mixer.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/music_file.h"
#include "engine/random.h"
#include "tests/support/battle.h"

namespace {

constexpr int champion_track = 6;
constexpr double champion_loop_point = 13.7;
constexpr double champion_bar = champion_loop_point / 10;

using Samples = std::span<const float>;

double rms(Samples samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

double peak(Samples samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

// The game's music and volume state, wired to a mixer that records.
class Studio {
public:
    explicit Studio(int volume = max_volume, const char* data_dir = DATA_FOLDER)
        : mixer_(open_audio_loopback(data_dir, all_sounds, tape)) {
        host.mixer = mixer_.get();
        log_sink = nullptr;
        fx_rng = Random();
        music = {};
        settings = {.option_music = volume, .option_sound = volume};
        apply_sound_volume();
    }

    ~Studio() {
        host.mixer = outer_mixer_;
        log_sink = outer_log_sink_;
        music = {};
        settings = {};
    }

    void load_effects() {
        mixer_->load_effects();
        for (; !mixer_->effects_loaded(); std::this_thread::yield()) mixer_->update(0);
    }

    void run(double seconds, int fps = 60) {
        for (long frame = std::lround(seconds * fps); frame > 0; --frame) {
            keep_bgm_playing();
            mixer_->update(1.0 / fps);
        }
    }

    std::vector<float> tape;

private:
    Mixer* outer_mixer_ = host.mixer;
    LogSink outer_log_sink_ = log_sink;
    std::unique_ptr<Mixer> mixer_;
};

std::size_t frame_at(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * loopback_rate));
}

Samples excerpt(const std::vector<float>& tape, double from, double seconds) {
    return Samples(tape).subspan(2 * frame_at(from), 2 * frame_at(seconds));
}

// A baked track's frames as the file holds them, left and right in turn: the piece, and what its end leaves ringing.
struct Baked {
    std::vector<float> piece;
    std::vector<float> ring;
};

Baked read_baked(int track) {
    SndfileHandle file(fmt::format("{}/music/track_{}.ogg", DATA_FOLDER, track));
    EXPECT_EQ(file.samplerate(), loopback_rate);
    std::vector<float> frames(2 * file.frames());
    frames.resize(2 * file.readf(frames.data(), file.frames()));
    const char* comment = file.getString(SF_STR_COMMENT);
    const auto end = static_cast<std::ptrdiff_t>(2 * ring_start(comment != nullptr ? comment : "").value_or(0));
    EXPECT_GT(end, 0) << "the file doesn't say where its ring begins";
    return {{frames.begin(), frames.begin() + end}, {frames.begin() + end, frames.end()}};
}

std::vector<float> read_music(int track) {
    return read_baked(track).piece;
}

// The piece from `from` seconds to its end, and on from the loop point for `after` seconds, with the ring laid over
// it: the track as if it had gone straight on.
std::vector<float> straight_on(const Baked& baked, double from, double loop, double after) {
    std::vector<float> heard(baked.piece.begin() + 2 * frame_at(from), baked.piece.end());
    const std::size_t joined = heard.size();
    heard.insert(heard.end(), baked.piece.begin() + 2 * frame_at(loop),
                 baked.piece.begin() + 2 * frame_at(loop + after));
    for (std::size_t i = 0; i < baked.ring.size() && joined + i < heard.size(); ++i) heard[joined + i] += baked.ring[i];
    return heard;
}

// The mixer hears a file's frames at one gain and a little late, since its limiter looks ahead.
struct Heard {
    std::size_t delay = 0;  // frames
    double gain = 0;
};

// How `played` was heard, from `seconds` of the tape that begin `from` seconds into it.
Heard how_heard(const std::vector<float>& tape, const std::vector<float>& played, double from, double seconds) {
    Heard best;
    double least_error = std::numeric_limits<double>::infinity();
    const Samples wanted = Samples(played).subspan(2 * frame_at(from), 2 * frame_at(seconds));
    for (std::size_t delay = 0; delay < frame_at(0.01); ++delay) {
        const Samples got = Samples(tape).subspan(2 * (frame_at(from) + delay), wanted.size());
        const double gain = std::inner_product(got.begin(), got.end(), wanted.begin(), 0.0) /
                            std::inner_product(wanted.begin(), wanted.end(), wanted.begin(), 0.0);
        double error = 0;
        for (std::size_t i = 0; i < wanted.size(); ++i) error += std::pow(got[i] - gain * wanted[i], 2);
        if (error < least_error) {
            least_error = error;
            best = {delay, gain};
        }
    }
    return best;
}

// The largest gap between the tape and `played` as heard, over the tape's frames from `first` to before `last`.
double worst_difference(const std::vector<float>& tape, const std::vector<float>& played, Heard heard,
                        std::size_t first, std::size_t last) {
    double worst = 0;
    for (std::size_t i = 2 * first; i < 2 * last; ++i) {
        worst = std::max(worst, std::abs(tape[i] - heard.gain * played[i - 2 * heard.delay]));
    }
    return worst;
}

std::vector<float> record_track(int track, int volume, double from, double seconds) {
    Studio studio(volume);
    start_bgm(track);
    mixer().set_position(music.bgm, from);
    studio.run(seconds);
    return studio.tape;
}

std::vector<float> record_effect(Sound sound, int volume, double pitch = 1) {
    Studio studio(volume);
    studio.load_effects();
    for (const Voice voice = play_sound(sound, 0, pitch, pitch); mixer().is_playing(voice);) studio.run(1.0 / 60);
    return studio.tape;
}

TEST(Audio, VolumeFollowsACubicCurve) {
    const double full_music = rms(record_track(title_track, 10, 0, 1));
    const double full_effect = rms(record_effect(sd_heal_1, 10));
    for (const auto& [volume, gain] : {std::pair{0, 0.0}, {2, 0.008}, {5, 0.125}, {9, 0.729}}) {
        EXPECT_NEAR(rms(record_track(title_track, volume, 0, 1)) / full_music, gain, 0.001);
        EXPECT_NEAR(rms(record_effect(sd_heal_1, volume)) / full_effect, gain, 0.001);
    }
}

// The mix is measured from the files (build/fight_mix): at equal settings the game must neither lift nor lower its
// effects against its music.
TEST(Audio, AtEqualVolumesEffectsAndMusicKeepTheLevelsOfTheirFiles) {
    const std::vector<float> track = read_music(title_track);
    SndfileHandle file(fmt::format("{}/sounds/{}.ogg", DATA_FOLDER, sd_break.name));
    std::vector<float> effect(file.frames());
    effect.resize(file.read(effect.data(), file.frames()));
    const double in_files = rms(effect) / rms(excerpt(track, 0.5, 1));
    for (int volume : {5, 10}) {
        SCOPED_TRACE(volume);
        const auto heard_effect = record_effect(sd_break, volume);
        const double in_mix = rms(Samples(heard_effect).first(2 * effect.size())) /
                              rms(excerpt(record_track(title_track, volume, 0, 1.6), 0.5, 1));
        EXPECT_NEAR(decibels(in_mix / in_files), 0, 0.1);
    }
}

TEST(Audio, StoppedMusicFadesOutIn900Milliseconds) {
    const auto unfaded = record_track(title_track, 10, 0, 2);
    Studio studio;
    start_bgm(title_track);
    studio.run(1);
    stop_bgm();
    studio.run(1);
    for (double into_fade : {0.2, 0.45, 0.7}) {
        const auto level = [&](const auto& tape) { return rms(excerpt(tape, 1 + into_fade - 0.02, 0.04)); };
        EXPECT_NEAR(level(studio.tape) / level(unfaded), 1 - into_fade / 0.9, 0.03);
    }
    EXPECT_EQ(peak(excerpt(studio.tape, 1.91, 0.09)), 0);
    EXPECT_TRUE(mixer().is_playing(music.bgm));

    EXPECT_TRUE(start_bgm(title_track));
    studio.run(1);
    EXPECT_NEAR(rms(excerpt(studio.tape, 2, 1)), rms(excerpt(unfaded, 0, 1)), 0.001);
}

TEST(Audio, AnEndedTrackGoesStraightOnAtItsLoopPointOnTheBeat) {
    constexpr double start = 45 * champion_bar;  // a few bars before the track ends
    const Baked baked = read_baked(champion_track);
    const std::size_t end = baked.piece.size() / 2 - frame_at(start);
    const std::vector<float> heard_on = straight_on(baked, start, champion_loop_point, 2);
    EXPECT_NEAR(std::remainder(static_cast<double>(end) / loopback_rate, champion_bar), 0, 0.0002);

    for (int fps : {60, 15}) {
        SCOPED_TRACE(fps);
        Studio studio;
        start_bgm(champion_track);
        mixer().set_position(music.bgm, start);
        for (int second = 0; second < 30 && music.bgm_play_count == 0; ++second) studio.run(1, fps);
        studio.run(1, fps);
        ASSERT_EQ(music.bgm_play_count, 1);

        // Past the start's fade-in, and well before the seam.
        const Heard heard = how_heard(studio.tape, heard_on, 0.1, 0.05);
        const std::size_t seam = end + heard.delay;
        ASSERT_GT(studio.tape.size(), 2 * (seam + frame_at(0.5)));
        EXPECT_LT(worst_difference(studio.tape, heard_on, heard, seam - frame_at(0.1), seam + frame_at(0.5)), 0.0001);
        const double recorded = static_cast<double>(studio.tape.size()) / 2 / loopback_rate;
        EXPECT_NEAR(mixer().position(music.bgm), champion_loop_point + recorded - end / double{loopback_rate}, 0.0001);
    }
}

// The spooky track opens on a note and a rest, where its end would leave its last chord ringing.
TEST(Audio, OnlyASeamCarriesWhatTheEndLeavesRinging) {
    constexpr int track = 14;
    const Baked baked = read_baked(track);
    ASSERT_GT(rms(Samples(baked.ring).first(2 * frame_at(0.5))), 0.001) << "there would be no ring to miss";

    const auto first_start = record_track(track, 10, 0, 1);
    const Heard heard = how_heard(first_start, baked.piece, 0.1, 0.05);
    EXPECT_LT(worst_difference(first_start, baked.piece, heard, frame_at(0.1), frame_at(0.9)), 0.0001);

    const double end = static_cast<double>(baked.piece.size() / 2) / loopback_rate;
    const std::vector<float> heard_on = straight_on(baked, end - 1, 0, 2);
    Studio studio;
    start_bgm(track);
    mixer().set_position(music.bgm, end - 1);
    studio.run(2.5);
    ASSERT_EQ(music.bgm_play_count, 1);
    const Heard at_seam = how_heard(studio.tape, heard_on, 0.1, 0.05);
    const std::size_t seam = frame_at(1) + at_seam.delay;
    EXPECT_LT(worst_difference(studio.tape, heard_on, at_seam, seam - frame_at(0.1), seam + frame_at(1)), 0.0001);
}

TEST(Audio, AStartOutOfSilenceRisesWithoutAClick) {
    // The title track opens on its first chord at full strength; the champion's is mid-note there.
    for (const auto& [track, from] : {std::pair{title_track, 0.0}, {champion_track, 22.5}}) {
        SCOPED_TRACE(track);
        const std::vector<float> file = read_music(track);
        const std::vector<float> played(file.begin() + 2 * frame_at(from), file.end());
        const Samples opening = Samples(played).first(8);
        ASSERT_GT(peak(opening), 0.005) << "this start would not click unfaded";

        const auto tape = record_track(track, 10, from, 0.2);
        const Heard heard = how_heard(tape, played, 0.05, 0.05);
        EXPECT_LT(peak(Samples(tape).subspan(2 * heard.delay, opening.size())), heard.gain * peak(opening) / 20);
    }
}

double largest_step(Samples tape, std::size_t first, std::size_t last) {
    double largest = 0;
    for (std::size_t i = 2 * first; i + 2 < 2 * last; ++i)
        largest = std::max<double>(largest, std::abs(tape[i + 2] - tape[i]));
    return largest;
}

// The title hands over to the level select while its track is heard in full. The track that goes is not cut off in
// the middle of a wave, which would click louder than any stroke of either track, and the one that comes begins at
// once.
TEST(Audio, ASwitchToAnotherTrackNeitherClicksNorWaits) {
    constexpr double cut_at = 21.1;  // where the champion's wave stands high
    Studio studio;
    start_bgm(champion_track);
    mixer().set_position(music.bgm, cut_at - 1.1);
    studio.run(1.1);
    const std::size_t at = studio.tape.size() / 2;
    EXPECT_TRUE(start_bgm(levelselect_track));
    studio.run(0.5);

    const double own_steps = std::max(largest_step(studio.tape, at - frame_at(0.3), at),
                                      largest_step(studio.tape, at + frame_at(0.1), at + frame_at(0.4)));
    EXPECT_LE(largest_step(studio.tape, at, at + frame_at(0.1)), own_steps);

    std::vector<float> played(2 * at);
    const std::vector<float> coming = read_music(levelselect_track);
    played.insert(played.end(), coming.begin(), coming.end());
    const double seconds_at = static_cast<double>(at) / loopback_rate;
    const Heard heard = how_heard(studio.tape, played, seconds_at + 0.1, 0.05);
    EXPECT_LT(heard.delay, frame_at(0.002));
    EXPECT_LT(worst_difference(studio.tape, played, heard, at + frame_at(0.05), at + frame_at(0.45)), 0.0001);
}

TEST(Audio, MusicGoesOnAfterAStall) {
    Studio studio;
    start_bgm(title_track);
    mixer().update(3);
    studio.run(1);
    EXPECT_GT(rms(excerpt(studio.tape, 3.5, 0.5)), 0.03);
    EXPECT_EQ(music.bgm_play_count, 0);
}

TEST(Audio, AHighPriorityTakesTheVoiceOfTheLowest) {
    Studio studio;
    EXPECT_FALSE(play_sound(sd_break, 200));
    studio.load_effects();
    std::vector<Voice> voices;
    for (int i = 0; i < effect_voices; ++i) {
        voices.push_back(play_sound(sd_break, i == 7 ? 20 : 50));
        mixer().set_gain(voices.back(), 0, 0);
    }
    EXPECT_FALSE(play_sound(sd_player_damage_1, 20));
    studio.run(0.1);
    EXPECT_EQ(peak(studio.tape), 0);

    const Voice hurt = play_sound(sd_player_damage_1, 90);
    mixer().stop(voices[7]);  // stale: it must not reach the sound that took its place
    studio.run(0.1);
    EXPECT_GT(peak(studio.tape), 0.2);
    EXPECT_TRUE(mixer().is_playing(hurt));
    for (int i = 0; i < effect_voices; ++i) EXPECT_EQ(mixer().is_playing(voices[i]), i != 7);
}

TEST(Audio, CopiesOfASoundInOneFrameAreAtMostTwiceAsLoud) {
    const double single = peak(record_effect(sd_boss_damage_3, 10));
    for (int copies : {2, 12}) {
        Studio studio;
        studio.load_effects();
        for (int i = 0; i < copies; ++i) play_sound(sd_boss_damage_3, 77);
        studio.run(0.2);
        EXPECT_NEAR(peak(studio.tape) / single, 2, 0.01);
    }
}

TEST(Audio, AnOctaveUpTakesHalfTheTime) {
    const auto length = [](double pitch) { return static_cast<double>(record_effect(sd_break, 10, pitch).size()); };
    EXPECT_NEAR(length(2) / length(1), 0.5, 0.03);
}

// The capture's blip at every step of a long chain, as the real mixer plays it: the HUD raises it by a twentieth a
// bullet from 0.9, without end. What is heard away from its own pitch (folded back from above the output's Nyquist
// frequency, or left by the resampler) stays far under it, and it sounds long enough to be a note, not a tick.
TEST(Audio, TheChainBlipStaysACleanNoteAtEveryStep) {
    constexpr double blip_hertz = 1760;  // the file's pitch
    for (int chain : {1, 30, 65, 100, 150}) {
        SCOPED_TRACE(chain);
        const double pitch = 0.9 + (chain - 1) / 20.0;
        const std::vector<float> tape = record_effect(sd_projectile_chain, max_volume, pitch);
        std::vector<float> left;
        for (std::size_t i = 0; i < tape.size(); i += 2) left.push_back(tape[i]);
        std::vector<double> levels;  // of each millisecond
        for (std::size_t from = 0; from + 44 <= left.size(); from += 44)
            levels.push_back(rms(Samples(left).subspan(from, 44)));
        const double least = std::ranges::max(levels) / 10;
        const auto first = std::ranges::find_if(levels, [&](double level) { return level >= least; });
        const auto last =
            std::ranges::find_if(levels.rbegin(), levels.rend(), [&](double level) { return level >= least; });
        EXPECT_GE(std::distance(first, last.base()), 30);

        // The middle half of the time it sounds, through a Hann window: its own rise and fall, which spread any short
        // note over the spectrum, are left out, and what is left away from its pitch is what does not belong.
        const auto from = static_cast<std::size_t>(std::distance(levels.begin(), first)) * 44;
        const std::size_t length = static_cast<std::size_t>(std::distance(first, last.base())) * 44;
        std::vector<double> middle(length / 2);
        for (std::size_t i = 0; i < middle.size(); ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / middle.size());
            middle[i] = left[from + length / 4 + i] * hann;
        }
        const double heard_hertz = blip_hertz * pitch;
        constexpr std::size_t bins = loopback_rate / 10;
        double near = 0;
        double away = 0;
        for (std::size_t bin = 1; bin < bins / 2; ++bin) {
            std::complex<double> sum = 0;
            for (std::size_t i = 0; i < middle.size(); ++i) {
                sum += middle[i] * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(bin * i % bins) / bins);
            }
            const double hertz = static_cast<double>(bin * loopback_rate) / bins;
            (std::abs(hertz - heard_hertz) < 300 ? near : away) += std::norm(sum);
        }
        EXPECT_LT(10 * std::log10(away / near), -40);
    }
}

TEST(Audio, MissingFilesAreSilentAndNotRetried) {
    Studio studio(max_volume, "no such folder");
    studio.load_effects();
    start_bgm(champion_track);
    EXPECT_FALSE(play_sound(sd_select, 0));
    studio.run(0.5);
    EXPECT_EQ(peak(studio.tape), 0);
    EXPECT_EQ(music.bgm_play_count, 0);
}

// A dense fight as the real game plays it. Fifteen volleys a second; each second a shot that catches eleven bullets,
// answered by the HUD's run of blips, and then sets a twelfth off against the boss: the loudest hit there is, since
// the set-off adds its own crunch to the hit's, and showers gems. Every fifth second the catches fill the chain gauge
// and the Break bursts out. And, if `hurt_every` is given, the player is hit every so many frames.
constexpr int dense_fight_frames = 1200;

std::vector<float> record_dense_fight(int hurt_every = 0) {
    constexpr int captures = 11;
    constexpr double catch_above_player = 32;  // where the bullets would no longer hit the player
    constexpr double set_off_below = 120;      // where the shot's ring of riders is still short of the boss
    std::vector<float> tape;
    const std::unique_ptr<Mixer> loopback = open_audio_loopback(DATA_FOLDER, all_sounds, tape);
    const struct KeepOuterMixer {
        Mixer* outer = host.mixer;
        ~KeepOuterMixer() { host.mixer = outer; }
    } keep;
    Sandbox fight(chara_alex, {.mixer = loopback.get()});
    settings.option_music = settings.option_sound = max_volume;
    apply_sound_volume();
    loopback->load_effects();
    for (; !loopback->effects_loaded(); std::this_thread::yield()) loopback->update(0);
    start_bgm(champion_track);
    mixer().set_position(music.bgm, champion_loop_point);
    tape.clear();

    Ref<o_projectile> shot;
    bool caught = false;
    for (int frame = 0; frame < dense_fight_frames; ++frame) {
        const int second = frame / 60;
        if (frame % 4 == 0) sound_play_enemy_shot();
        if (hurt_every > 0 && frame % hurt_every == 0) damage_to_player(1);
        if (frame % 60 == 0) {
            // A Break's cut-in holds the shot of its second in slow motion.
            const bool after_break = (second - 1) % 5 == 0;
            if (second > 0 && !after_break) {
                EXPECT_TRUE(caught && !shot) << "second " << second - 1 << " set off nothing";
            }
            shot = fight.fire();
            caught = false;
            continue;
        }
        if (shot && !caught && shot->y < player().y - catch_above_player) {
            if (second % 5 == 0) {
                battle.chain_high = 0;
                battle.chain_combo = chain_combo_max - captures * battle.chain_combo_inc_rate;
            }
            for (int i = 0; i < captures; ++i) Sandbox::put_bullet(shot->position());
            caught = true;
        } else if (shot && caught && shot->y < set_off_below) {
            Sandbox::put_bullet(shot->position()).returnable = returnable_detonate;
        }
        fight.survive(1);
    }
    settings = {};
    music = {};
    return tape;
}

TEST(Audio, ADenseFightDoesNotClipAndBeingHurtStandsOut) {
    constexpr double hurt_seconds = 0.25;
    const auto unhurt = record_dense_fight();
    double loudest = 0;
    // Each spacing falls on other parts of the fight, and the peak depends on what the hurt meets.
    for (int hurt_every = 97; hurt_every <= 173; hurt_every += 4) {
        SCOPED_TRACE(hurt_every);
        const auto hurt = record_dense_fight(hurt_every);
        loudest = std::max(loudest, peak(hurt));
        for (int frame = 0; frame + hurt_seconds * 60 < dense_fight_frames; frame += hurt_every) {
            const auto level = [&](const auto& tape) { return rms(excerpt(tape, frame / 60.0, hurt_seconds)); };
            EXPECT_GT(decibels(level(hurt) / level(unhurt)), 5) << "at frame " << frame;
        }
    }
    // Real fights have peaks a little above this one's, and must stay under -1 dBFS.
    EXPECT_LT(decibels(loudest), -2.5);
}

}  // namespace
