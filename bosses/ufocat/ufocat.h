#pragma once

#include "bosses/common/boss.h"

enum : int {
    ufocat_state_ready = 10,
    ufocat_state_tee_volleys = 20,
    ufocat_state_column_shots = 30,
    ufocat_state_zigzag_volleys = 40,
    ufocat_state_stunned = 50,
    ufocat_state_recover = 51,
    ufocat_state_barrage = 71,
    ufocat_state_reshield = 72,
};

// Astro cat: a shot through the gaps in its two rings stuns it, and it comes back with denser ones.
class o_ufocat : public Boss {
public:
    void create() override;
    void step() override;
    void user_event_damaged() override;

private:
    Sprite get_state_data(int for_state) const override;

    void raise_rings();
    void begin_attack();
    void drop_picture(const PixelPattern& pattern);
    void drop_columns();
    void drop_zigzags();
    void barrage();

    int phase = 0;      // ring sets raised so far
    double shot_x = 0;  // of the current column
    BulletPicture bullethell_shape;
    Countdown shot_count2;  // to the barrage's next row
};
