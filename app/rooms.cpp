#include "app/rooms.h"

#include "app/boss_registry.h"
#include "combat/arena.h"
#include "combat/player.h"
#include "combat/touch_controls.h"
#include "core/backdrop.h"
#include "core/boss_data.h"
#include "core/game_init.h"
#include "core/game_mgr.h"
#include "core/layers.h"
#include "core/platform.h"
#include "core/progress.h"
#include "core/rooms.h"
#include "flow/hud/hud.h"
#include "flow/levelselect/level_select.h"
#include "flow/title.h"

namespace {

// Runs at the start of every room but the first and the title.
void add_pause_menu() {
    spawn<game_pause_mgr>({}, layer::pause);
}

// What the rooms of menus share. The pattern is that of the level last shown.
void dress_menu_room() {
    spawn<Backdrop>({}, layer::pattern, boss_art(progress.level_id).pattern, key_color_drkr);
    place_touch_buttons();
}

void populate_init() {
    spawn<game_init>({}, layer::system);
    spawn<game_mgr>({}, layer::system, add_pause_menu);
}

void populate_title() {
    dress_menu_room();
    spawn<game_title>({}, layer::pause);
    spawn<hud_title_logo>({level_width / 2, platform.show_virtual_button ? 78.0 : 84.0}, layer::instances);
}

void populate_levelselect() {
    dress_menu_room();
    spawn<game_levelselect_mgr>({}, layer::hud1);
}

// The order matters: the HUD reads the player's gauge and paints the tiles, and a boss's set-up writes the HUD.
void populate_main() {
    place_battle_background();
    place_arena();
    spawn<o_player>(arena::player_start, layer::instances);
    spawn<game_hud_mgr>({}, layer::hud1);
    spawn<o_boss_spawner>(arena::boss_start, layer::instances, boss_of_level(progress.level_id));
    place_touch_buttons();
}

void populate_highscore() {
    dress_menu_room();
}

constexpr Room rooms[] = {
    {level_width, level_height, populate_init},        {level_width, level_height, populate_title},
    {level_width, level_height, populate_levelselect}, {level_width, level_height, populate_main},
    {level_width, level_height, populate_highscore},
};

}  // namespace

std::span<const Room> game_rooms() {
    return rooms;
}
