#pragma once

#include "core/battle_state.h"
#include "core/palette_list.h"

// "12 chains!": how many bullets the newest shot has caught.
class ChainCounter {
public:
    // Once a step: answers the captures with a run of rising blips.
    void play_blips();
    void draw();

private:
    // Pulls a dropped text back into its place.
    struct Spring {
        double offset = 0;  // upward
        double velocity = 0;

        void drop() { *this = {.offset = 30}; }
        void settle();
    };

    void draw_texts();
    void blink();

    int combo_prev = battle.combo;
    Spring number;
    Spring word;
    Color combo_anim_color = key_color_prim;
    double combo_anim_blink = 0;
    double chain_sound_resv_count = 0;
};
