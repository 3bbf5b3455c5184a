#pragma once

#include "core/palette_list.h"
#include "engine/text.h"

// A Break's spotlight on the player, the word that rises through it, and the word that then waves on the gauge.
class BreakDisplay {
public:
    void draw();

private:
    struct Wave {
        double spacing;     // pixels between letters
        double phase_step;  // degrees between letters
        double height;
    };

    void draw_word(const SpriteFont& font, Vec first_letter, Wave wave) const;
    void animate_word();
    bool spotlight_is_on();

    double chainhigh_text_yoff_circ = 0;  // degrees
    Color chainhigh_text_color = key_color_dark;
    double chainhigh_text_flash_count = 0;
    double chainhigh_flash_blink = 0;
};
