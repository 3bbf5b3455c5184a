/*
 * Keeps one music voice whose gain and position follow the time passed to the update, with nothing
 * heard. Starting a track changes the voice's id, so handles to an earlier track no longer match
 * and calls with them have no effect.
 */
#include "engine/silent_mixer.h"

Voice SilentMixer::play_music(int /*track*/, int /*priority*/) {
    ++music_.id;
    music_playing_ = true;
    music_gain_ = {};
    music_position_ = 0;
    return music_;
}

void SilentMixer::stop(Voice voice) {
    if (voice == music_) music_playing_ = false;
}

bool SilentMixer::is_playing(Voice voice) const {
    return music_playing_ && voice == music_;
}

double SilentMixer::gain(Voice voice) const {
    // Unlike the position, the gain can still be read after a stop.
    return voice && voice == music_ ? music_gain_.value() : 0;
}

void SilentMixer::set_gain(Voice voice, double gain, double ramp_ms) {
    if (is_playing(voice)) music_gain_.set(gain, ramp_ms);
}

double SilentMixer::position(Voice voice) const {
    return is_playing(voice) ? music_position_ : 0;
}

void SilentMixer::set_position(Voice voice, double seconds) {
    if (is_playing(voice)) music_position_ = std::max(seconds, 0.0);
}

void SilentMixer::update(double seconds) {
    if (!music_playing_) return;
    music_gain_.advance(seconds);
    music_position_ += seconds;
}
