/*
 * Sends sounds to the mixer that the global `host` points to, so that pointer must be set before a
 * call here.
 */
#include "engine/host.h"

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/random.h"

void HeadlessDisplay::show_message(const std::string& message) {
    log_line("{}", message);
}

Mixer& mixer() {
    return *host.mixer;
}

Voice play_sound(Sound sound, int priority) {
    return mixer().play(sound, priority);
}

Voice play_sound(Sound sound, int priority, double pitch_min, double pitch_max) {
    const Voice voice = play_sound(sound, priority);
    mixer().set_pitch(voice, fx_rng.real(pitch_min, pitch_max));
    return voice;
}
