#pragma once

#include "combat/state.h"
#include "flow/menu/pause_menu.h"

// The title's menu: the pause menu, which here opens by itself and never closes. It also dresses the room.
class game_title : public game_pause_mgr {
public:
    void create() override;
    void begin_step() override;
    void draw() override;

private:
    double fade_in_count = 0;
    bool fade_in_start = false;
};

// Waits for the wipe, springs up into place and bobs there, throwing off sparkles.
class hud_title_logo : public Instance, public StateRecord {
public:
    void create() override;
    void begin_step() override;
    void step() override;

private:
    void rise();
    void bob();
    void sparkle() const;

    double orig_y = 0;
    double sin_dir = 0;
};
