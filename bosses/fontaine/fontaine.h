#pragma once

#include <string_view>

#include "bosses/common/boss.h"

enum : int {
    fontaine_state_letters = 20,
    fontaine_state_words = 30,
    fontaine_state_quotation = 40,
    fontaine_state_taunt = 49,
    fontaine_state_last_words = 50,
};

// Professor abc: letters, words and quotations written in bullets.
class o_fontaine : public Boss {
public:
    void create() override;
    void step() override;

private:
    Sprite get_state_data(int for_state) const override;

    void choose_attack();
    void write_letters();
    void next_letter();
    void write_words();
    void write_last_words();
    void write_quotation();
    void fire_side_pattern();

    Countdown shot_count;  // one attack leaves it to the next
    int shot_num = 0;      // letters or words of this attack
    char letter = 'a';
    std::string_view quotation;  // what is left of it
    int bullethell_type = 0;
    BulletHellData bullet_hell_array2;
};
