#include "core/music.h"

#include "audio/music.h"
#include "audio/sounds.h"
#include "core/easing.h"
#include "core/settings.h"
#include "engine/log.h"

namespace {

constexpr int music_priority = 100;
constexpr double fade_out_ms = 900;

// A track with an introduction that is heard only once resumes after it; the others start over.
double loop_point(int track) {
    for (const MusicLoop& loop : music_loops) {
        if (loop.track == track) return loop.seconds;
    }
    return 0;
}

}  // namespace

bool start_bgm(int track) {
    const bool is_new = track != music.bgm_id;
    const bool silent = mixer().gain(music.bgm) <= 0;
    const bool ended = !is_new && !mixer().is_playing(music.bgm);
    if (!is_new && !silent && !ended) return false;

    // A silent track starts over; only a track that was heard and has ended counts a pass, and resumes at its loop
    // point.
    if (is_new || silent) {
        music.bgm_play_count = 0;
    } else {
        ++music.bgm_play_count;
    }
    log_line("Music: track {} starts ({})", track, is_new ? "new" : silent ? "it was silent" : "it had ended");

    mixer().stop(music.bgm);
    music.bgm = mixer().play_music(track, music_priority);
    music.bgm_id = track;
    apply_music_volume();
    return true;
}

void stop_bgm() {
    mixer().set_gain(music.bgm, 0, fade_out_ms);
    music.bgm_id = no_track;
    music.bgm_play_count = 0;
}

void keep_bgm_playing() {
    if (!music.bgm || music.bgm_id == no_track || mixer().is_playing(music.bgm)) return;
    start_bgm(music.bgm_id);
    if (music.bgm_play_count < 1) return;
    if (const double seconds = loop_point(music.bgm_id); seconds > 0) mixer().set_position(music.bgm, seconds);
}

double volume_gain(int volume) {
    return ease_in_cubic(volume, 0, 1, max_volume);
}

void apply_music_volume(double ramp_ms) {
    mixer().set_gain(music.bgm, volume_gain(settings.option_music), ramp_ms);
}

void apply_sound_volume(double ramp_ms) {
    mixer().set_effects_gain(volume_gain(settings.option_sound), ramp_ms);
}

void sound_play_enemy_shot(double gain) {
    for (Voice voice : {play_sound(sd_boss_shot_1, 50, 0.7, 0.9), play_sound(sd_boss_shot_noise, 49)}) {
        mixer().set_gain(voice, gain * 0.8, 0);
    }
}
