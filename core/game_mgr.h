#pragma once

#include "core/input_mapper.h"
#include "engine/instance.h"

// Starts every frame with the clock, the music and the input flags, and every room with its managers.
class game_mgr : public Instance {
public:
    // `add_menu` makes the pause menu, which is beyond this folder, in the rooms that get one.
    explicit game_mgr(void (*add_menu)()) : add_pause_menu(add_menu) {}

    void create() override { persistent = true; }
    void room_start() override;
    void begin_step() override;
    void alarm(int index) override;

private:
    void make_room_managers();
    void poll_network();

    void (*add_pause_menu)();
    InputMapper input_mapper;
    double connect_check_time = 0;  // unscaled frames until the next poll
};
