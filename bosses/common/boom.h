#pragma once

#include <initializer_list>

#include "audio/sounds.h"

// The sound of a slam or a big bomb. Each effect starts twice, to be louder than any other.
inline void sound_play_boom() {
    for (Sound sound : {sd_boss_damage_3_big, sd_boss_damage_3_big, sd_boss_shot_1, sd_boss_shot_1}) {
        play_sound(sound, 20);
    }
}
