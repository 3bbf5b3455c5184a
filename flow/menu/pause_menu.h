#pragma once

#include "core/fade.h"
#include "core/pause_menu.h"
#include "flow/menu/main_page.h"
#include "flow/menu/sub_pages.h"
#include "flow/room_exit.h"

enum PauseState { pause_state_closed, pause_state_open, pause_state_leaving };

// Every room's menu. While it is open, time stands still and the player has no control.
class game_pause_mgr : public PauseMenu {
public:
    void create() override;
    void alarm(int index) override;
    void step() override;
    void draw() override;

    bool is_open() const override { return state != pause_state_closed; }

    // Puts the CRT item on the option page, which was listed before the battle unlocked it.
    void offer_crt_mode() { option_page.option_items = option_items_after_crt_unlock(); }

    PauseState state = pause_state_closed;
    PausePage substate = pause_page_main;
    MainPage main_page;
    OptionPage option_page;

protected:
    // Where the pages hang, steady whatever the camera does.
    static Vec anchor();

    Ref<hud_pixel_fade> obj_fade;

private:
    void open();
    void close();
    void step_open();
    void step_back();
    void step_leaving();
    void act_on(PauseItem item);
    void turn_to(PausePage page);
    void leave_for(RoomId room, bool keep_music);

    LanguagePage language_page;
    PalettePage palette_page;
    CreditPage credit_page;

    bool is_controlable = false;  // as it was when the menu opened
    RoomId next_room = rm_title;
    double fadeout_count = 0;
    RoomExit exit;
};
