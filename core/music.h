#pragma once

#include "engine/audio.h"

constexpr int no_track = -1;
constexpr int title_track = 3;
constexpr int levelselect_track = 8;

struct Music {
    Voice bgm;
    int bgm_id = no_track;           // the track that should be playing
    int bgm_play_count = 0;          // how often it has ended and begun again
    double levelselect_bgm_pos = 0;  // seconds
};

inline Music music;

// True if the track had to be started; asking for the one that is being heard does nothing.
bool start_bgm(int track);
// Fades the track out.
void stop_bgm();
// Once a frame: starts a track that has ended again, from its loop point.
void keep_bgm_playing();

// The gain of a volume from 0 to 10.
double volume_gain(int volume);
// These bring the track's and the effects' gain to what the options say.
void apply_music_volume(double ramp_ms = 0);
void apply_sound_volume(double ramp_ms = 0);

// Once for each volley.
void sound_play_enemy_shot(double gain = 1);
