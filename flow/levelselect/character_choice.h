#pragma once

#include <array>

#include "core/clock.h"
#include "core/progress.h"
#include "engine/instance.h"

// One character in the row.
class hud_chara_icon : public Instance {
public:
    void create() override;
    void step() override;

    // Moves the resting place one way, and leaves the icon a little short of it.
    void shift(int direction);
    void refuse();

    bool shown = false;
    Vec home;
    double rise = 0;  // the panel's

private:
    void swing();

    double xoffset = 0;
    double shake = 0;
    double shake_x = 0;
    Countdown shake_count;
};

// The row of characters that follows the pick of a level. Its cursor is `chara_id`, locked characters included.
class CharacterChoice {
public:
    void create();
    void open();
    // True once an unlocked character is confirmed.
    bool step();
    void draw(bool choosing);

private:
    void move(int direction);
    bool confirm();

    std::array<Ref<hud_chara_icon>, character_count> obj_charaicon_list;
    double chara_yoffset_time = 0;
    double chara_flash = 0;
};
