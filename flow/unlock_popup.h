#pragma once

#include <string>
#include <vector>

#include "core/rooms.h"
#include "engine/instance.h"

// The value of `chara` that announces CRT mode.
constexpr int unlock_popup_crt_mode = 99;

// What a pop-up's owner writes to show it and move it.
class UnlockPanel : public Instance {
public:
    bool shown = false;
    double unlock_y = level_height / 2;
    double unlock_yoffset = 0;
    std::vector<std::string> unlock_palette_name;  // one for each line
};

// Announces levels, palettes, a character, CRT mode or the end of the game. It has no timing or input of its own: see
// `UnlockPopup`.
class hud_draw_unlock : public UnlockPanel {
public:
    void create() override;
    void draw() override;

    // Without one of these, it lists `unlock_palette_name`: as levels in the level select, elsewhere as palettes.
    void announce_character(int character);
    void announce_crt_mode();
    void announce_game_cleared();

    std::string title_key;  // in `text_game`
    int chara = 0;
    bool cleared = false;
    double unlock_yoffset_flash = 0;  // lit while above 0

private:
    std::vector<std::string> lines() const;

    bool pre_state = false;  // the fanfare has played
    double oyoffset = 20;
    double oyoffset_time = 0;
};

// A plainer list of palettes, which no screen uses.
class hud_draw_unlock_level : public UnlockPanel {
public:
    void draw() override;
};

// An owner's handle on one pop-up: raises it, waits for the confirm and lifts it away.
class UnlockPopup {
public:
    // Makes the widget, hidden. It takes `rise_frames` to arrive, and cannot be dismissed sooner.
    hud_draw_unlock& create(int depth, double rise_frames);

    void open();
    // For the owner's step. Gives `controlable` while the pop-up waits for its confirm, and takes it again. True in
    // the step in which the pop-up has left; giving control back is then up to the owner.
    bool step();
    // For the owner's draw.
    void move();

    bool is_open() const { return phase == Phase::open; }
    bool is_closing() const { return phase == Phase::closing; }

private:
    enum class Phase { hidden, open, closing };

    void dismiss();

    Ref<hud_draw_unlock> widget;
    Phase phase = Phase::hidden;
    double rise_length = 0;
    double unlock_yoffset_time = 0;
};
