#pragma once

#include <cstdint>

// A preloaded effect; game code names them through "audio/sounds.h".
struct Sound {
    int index = 0;          // dense, from 0
    const char* name = "";  // also its file, sounds/<name>.ogg
};

// One playing of an effect or a track. A voice that has ended, or never started, ignores every call.
struct Voice {
    std::uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const Voice&) const = default;
};

// The sound output. Gains are linear factors; ramps are in milliseconds and positions in seconds.
class Mixer {
public:
    virtual ~Mixer() = default;

    // The effects form one group that loads in the background and is silent until it has.
    virtual void load_effects() = 0;
    virtual bool effects_loaded() const = 0;
    virtual void set_effects_gain(double gain, double ramp_ms) = 0;
    virtual void set_master_gain(double gain) = 0;

    // With every voice busy, a sound takes the voice of the lowest priority below its own, or is dropped.
    virtual Voice play(Sound sound, int priority) = 0;
    // Streams music/track_<track>.ogg once.
    virtual Voice play_music(int track, int priority) = 0;
    virtual void stop(Voice voice) = 0;
    virtual bool is_playing(Voice voice) const = 0;

    // The gain as it stands in its ramp. The newest track keeps reporting its last gain after it has ended.
    virtual double gain(Voice voice) const = 0;
    virtual void set_gain(Voice voice, double gain, double ramp_ms) = 0;
    virtual void set_pitch(Voice voice, double pitch) = 0;
    virtual double position(Voice voice) const = 0;
    virtual void set_position(Voice voice, double seconds) = 0;

    // Once a frame: advances the ramps and feeds the streams.
    virtual void update(double seconds) = 0;
};

// The running game's mixer.
Mixer& mixer();

// Plays an effect once.
Voice play_sound(Sound sound, int priority);
// Plays an effect once at a random pitch between the two.
Voice play_sound(Sound sound, int priority, double pitch_min, double pitch_max);
