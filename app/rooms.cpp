#include "app/rooms.h"

#include "core/game_init.h"
#include "core/game_mgr.h"
#include "core/layers.h"
#include "core/rooms.h"

namespace {

// Runs at the start of every room but the first and the title.
void add_pause_menu() {}

void populate_init() {
    spawn<game_init>({}, layer::system);
    spawn<game_mgr>({}, layer::system, add_pause_menu);
}

void populate_title() {}

void populate_levelselect() {}

void populate_main() {}

void populate_highscore() {}

constexpr Room rooms[] = {
    {level_width, level_height, populate_init},        {level_width, level_height, populate_title},
    {level_width, level_height, populate_levelselect}, {level_width, level_height, populate_main},
    {level_width, level_height, populate_highscore},
};

}  // namespace

std::span<const Room> game_rooms() {
    return rooms;
}
