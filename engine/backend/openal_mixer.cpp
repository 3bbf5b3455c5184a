/*
 * Plays sound effects and one music track through OpenAL, either to the default device or into a
 * vector of samples. Effects are decoded on another thread and handed to OpenAL by a later
 * update(). play() just reserves a channel; the next update() settles its gain and starts it
 * together with the others that are waiting. Music runs through a MusicStream with a gain ramp of
 * its own, also fed by update(), so nothing starts, fades or frees its channel unless update()
 * keeps being called.
 */
#include "engine/backend/openal_mixer.h"

#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <utility>

#include "engine/backend/music_stream.h"
#include "engine/backend/openal_source.h"
#include "engine/gain_ramp.h"
#include "engine/log.h"

namespace {

// On the whole mix: at full volume, a hit on the player in a dense fight would otherwise come near full scale.
constexpr float headroom_gain = 0.75F;

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

// A context has to stop being current before it can be destroyed.
struct DestroyContext {
    void operator()(ALCcontext* context) const {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

// Closing it frees every source and buffer made on it.
struct Output {
    // Declared before the context so that it is destroyed after it: a device can't be closed while
    // it still has a context.
    std::unique_ptr<ALCdevice, CloseDevice> device;
    std::unique_ptr<ALCcontext, DestroyContext> context;

    // Takes ownership of the device, which may be null. `attributes` come without the closing 0,
    // which is added here. After any failure `context` is null, and that is what callers test.
    Output(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        if (!device) return;
        // The limiter is the last resort for a pile-up of effects that the levels of the files don't allow for.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        context.reset(alcCreateContext(opened, attributes.data()));
        if (context) alcMakeContextCurrent(context.get());
    }
};

// Where there is no device, the system's sound libraries write a screenful of complaints.
ALCdevice* open_default_device_quietly() {
    // Standard error is pointed at /dev/null for the length of the call and then put back. This
    // holds for the whole process, so what other threads write there meanwhile is lost too. If the
    // descriptor can't be duplicated, nothing is redirected.
    const int real_stderr = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (real_stderr >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(real_stderr, STDERR_FILENO);
    close(nowhere);
    close(real_stderr);
    return device;
}

struct Clip {
    std::vector<float> stereo;  // empty if the file could not be read
    int rate = 0;
};

// The files are mono, which OpenAL would place in space and so make quieter.
Clip decode_effect(const std::filesystem::path& path) {
    SndfileHandle file(path.string());
    if (file.error() != SF_ERR_NO_ERROR || file.channels() != 1) return {};
    std::vector<float> mono(file.frames());
    // Cut to what was really read, which may be less than the file announces.
    mono.resize(file.read(mono.data(), file.frames()));
    Clip clip{.rate = file.samplerate()};
    // Each sample goes to both sides: 0.1, 0.2 becomes 0.1, 0.1, 0.2, 0.2.
    for (float sample : mono) clip.stereo.insert(clip.stereo.end(), 2, sample);
    return clip;
}

// A channel is free without a voice, waiting with a voice that hasn't started, and sounding once
// `started` is set. Its source stays with it through all of these, while play() resets the rest.
struct Channel {
    ALuint source = make_stereo_source();
    Voice voice;  // none while the channel is free
    int priority = 0;
    int sound = 0;
    GainRamp gain;
    double crowd_gain = 1;
    bool started = false;
};

class OpenAlMixer : public Mixer {
public:
    OpenAlMixer(Output output, std::filesystem::path data_dir, std::span<const Sound> sounds)
        : output_(std::move(output)), data_dir_(std::move(data_dir)), sounds_(sounds.begin(), sounds.end()) {
        // Applies the headroom from the start. The call is qualified because overrides in derived
        // classes aren't reached from a constructor.
        OpenAlMixer::set_master_gain(1);
    }

    void load_effects() override {
        // Does nothing while decoding is under way or once it is done.
        if (effects_loaded_ || decoding_.valid()) return;
        // The thread works on copies of the path and the list, and makes no OpenAL calls.
        // Destroying the future waits for it to finish.
        decoding_ = std::async(std::launch::async, [data_dir = data_dir_, sounds = sounds_] {
            std::vector<Clip> clips;
            clips.reserve(sounds.size());
            for (Sound sound : sounds) {
                clips.push_back(decode_effect(data_dir / "sounds" / fmt::format("{}.ogg", sound.name)));
            }
            return clips;
        });
    }

    bool effects_loaded() const override { return effects_loaded_; }
    void set_effects_gain(double gain, double ramp_ms) override { effects_gain_.set(gain, ramp_ms); }
    void set_master_gain(double gain) override { alListenerf(AL_GAIN, headroom_gain * static_cast<float>(gain)); }

    // Returns an empty voice if the effects aren't loaded yet, this one's file failed, or no
    // channel will give way. `sound.index` must be the sound's place in the list given to the
    // constructor, since the buffers are in that order.
    Voice play(Sound sound, int priority) override {
        if (!effects_loaded_ || buffers_.at(sound.index) == AL_NONE) return {};
        Channel* channel = channel_for(priority);
        if (channel == nullptr) return {};
        // OpenAL refuses a new buffer on a source that is playing.
        alSourceStop(channel->source);
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffers_[sound.index]));
        // The channel's last sound may have left another pitch behind.
        alSourcef(channel->source, AL_PITCH, 1);
        *channel = {channel->source, next_voice(), priority, sound.index};
        return channel->voice;
    }

    Voice play_music(int track, int /*priority*/) override {
        // A track that has run out and is asked for again while audible is queued behind its own
        // end, so the seam has no gap. In other cases the old music is cut off first.
        const bool repeats = track == track_ && !stream_.playing() && music_gain_.value() > 0;
        if (!repeats) stream_.stop();
        stream_.open(data_dir_ / "music" / fmt::format("track_{}.ogg", track));
        track_ = track;
        music_gain_ = {};
        // The new voice makes the previous one stale, so calls that still hold it no longer reach
        // the music.
        return music_ = next_voice();
    }

    void stop(Voice voice) override {
        if (is_live_music(voice)) stream_.stop();
        if (Channel* channel = find(voice)) {
            alSourceStop(channel->source);
            channel->voice = {};
        }
    }

    bool is_playing(Voice voice) const override { return is_live_music(voice) || find(voice) != nullptr; }

    double gain(Voice voice) const override {
        // The music's gain can be read even after the track has ended, whereas an effect that is
        // over gives 0. `music_` is empty until the first track, so an empty voice has to be ruled
        // out.
        if (voice && voice == music_) return music_gain_.value();
        const Channel* channel = find(voice);
        return channel != nullptr ? channel->gain.value() : 0;
    }

    void set_gain(Voice voice, double gain, double ramp_ms) override {
        if (is_live_music(voice)) music_gain_.set(gain, ramp_ms);
        if (Channel* channel = find(voice)) channel->gain.set(gain, ramp_ms);
    }

    void set_pitch(Voice voice, double pitch) override {
        if (const Channel* channel = find(voice)) alSourcef(channel->source, AL_PITCH, static_cast<float>(pitch));
    }

    double position(Voice voice) const override { return is_live_music(voice) ? stream_.position() : 0; }

    void set_position(Voice voice, double seconds) override {
        if (is_live_music(voice)) stream_.seek(seconds);
    }

    void update(double seconds) override {
        using namespace std::chrono_literals;
        // Waiting for no time at all just asks whether decoding is done, so a frame isn't held up.
        // Taking the result leaves the future invalid, and this runs once.
        if (decoding_.valid() && decoding_.wait_for(0s) == std::future_status::ready) upload(decoding_.get());
        update_effects(seconds);
        if (stream_.playing()) music_gain_.advance(seconds);
        // Set before feeding, so that a track started by feed() begins at the right gain.
        stream_.set_gain(music_gain_.value());
        stream_.feed();
    }

protected:
    ALCdevice* device() const { return output_.device.get(); }

private:
    // Ids count up from 1, which lets channel_for() tell the older of two voices.
    Voice next_voice() { return {++voices_started_}; }
    bool is_live_music(Voice voice) const { return voice == music_ && stream_.playing(); }

    const Channel* find(Voice voice) const {
        const auto found = std::ranges::find(channels_, voice, &Channel::voice);
        // Free channels hold an empty voice, so an empty argument would match one of them.
        return voice && found != channels_.end() ? &*found : nullptr;
    }

    Channel* find(Voice voice) { return const_cast<Channel*>(std::as_const(*this).find(voice)); }

    // A free channel, or else the oldest of the lowest priority if that is below the newcomer's.
    Channel* channel_for(int priority) {
        Channel& weakest = *std::ranges::min_element(channels_, {}, [](const Channel& channel) {
            // False sorts before true, so free channels come first, then low priorities, then old
            // voices. With priorities 3, 1, 1 and ids 5, 6, 9, a newcomer of priority 2 takes the
            // channel of voice 6, and one of priority 1 gets none.
            return std::tuple(static_cast<bool>(channel.voice), channel.priority, channel.voice.id);
        });
        return !weakest.voice || weakest.priority < priority ? &weakest : nullptr;
    }

    void upload(const std::vector<Clip>& clips) {
        // One entry for each sound, in the same order. Those that failed keep AL_NONE, which
        // play() checks, and the others can still be used.
        buffers_.assign(clips.size(), AL_NONE);
        for (std::size_t i = 0; i < clips.size(); ++i) {
            if (clips[i].stereo.empty()) {
                log_line("cannot load the sound {}", sounds_[i].name);
                continue;
            }
            alGenBuffers(1, &buffers_[i]);
            fill_stereo_buffer(buffers_[i], clips[i].stereo, clips[i].rate);
        }
        effects_loaded_ = true;
    }

    // Copies of a sound that start together are in phase, and a shower of them would add up to a bang. However many
    // there are, they come to no more than two.
    double crowd_gain(int sound) const {
        const auto copies = std::ranges::count_if(
            channels_, [&](const Channel& other) { return other.voice && !other.started && other.sound == sound; });
        // The count includes the channel being asked about, so it is at least 1. One or two copies
        // keep their full gain, and four get 0.5 each.
        return std::min(1.0, 2.0 / static_cast<double>(copies));
    }

    void update_effects(double seconds) {
        // Has to be done for all channels before the loop below marks any as started. Otherwise
        // four copies would count 4, 3, 2 and 1, and come to more than two.
        for (Channel& channel : channels_) {
            if (channel.voice && !channel.started) channel.crowd_gain = crowd_gain(channel.sound);
        }
        effects_gain_.advance(seconds);
        std::array<ALuint, effect_voices> starting{};
        ALsizei count = 0;
        for (Channel& channel : channels_) {
            // A waiting channel isn't sounding either, and without the test of `started` it would
            // be freed before it was heard.
            if (channel.voice && channel.started && !is_sounding(channel.source)) channel.voice = {};
            if (!channel.voice) continue;
            channel.gain.advance(seconds);
            const double gain = channel.gain.value() * channel.crowd_gain * effects_gain_.value();
            alSourcef(channel.source, AL_GAIN, static_cast<float>(gain));
            // Collects a source the first time it passes here. The list has room for all the
            // channels.
            if (!std::exchange(channel.started, true)) starting[count++] = channel.source;
        }
        // In one call, so that the two halves of a sound begin on the same sample.
        if (count > 0) alSourcePlayv(count, starting.data());
    }

    // Declared first, so that it outlives the rest: the channels and the stream need a current
    // context when they make their sources.
    Output output_;
    std::filesystem::path data_dir_;
    std::uint32_t voices_started_ = 0;

    std::vector<Sound> sounds_;
    std::future<std::vector<Clip>> decoding_;
    std::vector<ALuint> buffers_;
    bool effects_loaded_ = false;
    GainRamp effects_gain_;
    std::array<Channel, effect_voices> channels_;

    MusicStream stream_;
    Voice music_;
    int track_ = -1;
    GainRamp music_gain_;
};

// Gives null if OpenAL doesn't know the name. `Function` must be the type that belongs to it, as
// the cast checks nothing.
template <typename Function>
Function extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

// Stands in for a device by rendering the sound itself, as much in each update as the time that
// passed.
class LoopbackMixer : public OpenAlMixer {
public:
    LoopbackMixer(Output output, const std::filesystem::path& data_dir, std::span<const Sound> sounds,
                  std::vector<float>& recording)
        : OpenAlMixer(std::move(output), data_dir, sounds), recording_(recording) {}

    void update(double seconds) override {
        // Comes first, so that sounds starting in this update are heard from the beginning of the
        // stretch rendered below.
        OpenAlMixer::update(seconds);
        const auto frames = static_cast<std::size_t>(std::lround(seconds * loopback_rate));
        if (frames == 0) return;
        const std::size_t start = recording_.size();
        // Two floats a frame: at a rate of 48000, a sixtieth of a second is 800 frames and 1600
        // floats. Growing may move the samples, so their address is taken afterwards.
        recording_.resize(start + 2 * frames);
        render_(device(), &recording_[start], static_cast<ALCsizei>(frames));
    }

private:
    // Belongs to the caller and must outlive the mixer.
    std::vector<float>& recording_;
    LPALCRENDERSAMPLESSOFT render_ = extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
};

}  // namespace

// Returns null when there is no device or no context, and the caller has to do without sound.
std::unique_ptr<Mixer> open_audio_device(const std::filesystem::path& data_dir, std::span<const Sound> sounds) {
    Output output(open_default_device_quietly(), {});
    if (!output.context) return nullptr;
    return std::make_unique<OpenAlMixer>(std::move(output), data_dir, sounds);
}

std::unique_ptr<Mixer> open_audio_loopback(const std::filesystem::path& data_dir, std::span<const Sound> sounds,
                                           std::vector<float>& recording) {
    const auto open = extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    if (open == nullptr) return nullptr;
    // The format asked for here is the one LoopbackMixer::update() makes room for, two floats a
    // frame, so the two must change together.
    Output output(open(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY, loopback_rate});
    if (!output.context) return nullptr;
    return std::make_unique<LoopbackMixer>(std::move(output), data_dir, sounds, recording);
}
