#pragma once

#include <AL/al.h>
#include <AL/alext.h>

#include <span>

// A source whose stereo goes to the speakers as it is, with no placing in space. Its context frees it.
inline ALuint make_stereo_source() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return source;
}

inline ALint source_value(ALuint source, ALenum parameter) {
    ALint value = 0;
    alGetSourcei(source, parameter, &value);
    return value;
}

inline bool is_sounding(ALuint source) {
    return source_value(source, AL_SOURCE_STATE) == AL_PLAYING;
}

inline void fill_stereo_buffer(ALuint buffer, std::span<const float> samples, int rate) {
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
}
