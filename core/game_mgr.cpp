/*
 * Each room start spawns the room's managers and clears the battle counters, and each frame begins
 * with the clock, the network poll, the music and the input flags. The clock advances first
 * because later steps count in its time.
 */
#include "core/game_mgr.h"

#include "core/battle_state.h"
#include "core/camera.h"
#include "core/layers.h"
#include "core/music.h"
#include "core/palette.h"
#include "core/particle_types.h"
#include "core/platform.h"
#include "core/progress.h"
#include "core/rooms.h"
#include "core/sign_in.h"
#include "core/surface_mgr.h"
#include "engine/host.h"
#include "engine/world.h"

namespace {

constexpr double network_poll_interval = 120;

void reset_battle_counters() {
    // The king starts a room with no points and the other characters with the full amount.
    battle.forcus_point = progress.chara_id == chara_king ? 0 : battle.forcus_point_max;
    battle.game_start = false;
    battle.damaged_blinking_count = battle.damaged_blinking_count2 = 0;
    battle.combo = 0;
    battle.scr_combo_count = 0;
    battle.scr_combo_hit = false;
    battle.chain_combo = battle.chain_combo_dec_count = battle.chain_high = battle.cutin_count = 0;
}

}  // namespace

void game_mgr::room_start() {
    if (current_room() != rm_init) make_room_managers();
    reset_battle_counters();
}

void game_mgr::make_room_managers() {
    spawn<game_surface_mgr>({}, layer::surface);
    spawn<game_camera>({}, layer::system);
    spawn<game_particle_mgr>({}, layer::system);
    if (current_room() != rm_title) add_pause_menu();
    // The palette is not chosen here but in `alarm`, which this sets off one step later.
    set_alarm(0, 1);
    if (!mixer().effects_loaded()) mixer().load_effects();
}

void game_mgr::begin_step() {
    game_clock.advance(frame_seconds());
    if (platform.platform_id == platform_id_steam && !platform.is_steam_api_enabled) check_steam_stats();
    poll_network();
    battle.forcus_point = std::clamp(battle.forcus_point, 0.0, battle.forcus_point_max);
    keep_bgm_playing();
    answer_steam_screenshot();
    input_mapper.map_devices();
}

void game_mgr::poll_network() {
    // The wait starts at 0, so the first frame polls at once and the next poll follows 120
    // unscaled frames later. Without a `network_status` callback the last known state is copied
    // again.
    if (at_most(connect_check_time, 0)) {
        if (host.network_status) host.os.online = host.network_status();
        platform.os_online = host.os.online;
        connect_check_time = network_poll_interval;
    } else {
        connect_check_time -= time_delta_true();
    }
}

void game_mgr::alarm(int /*index*/) {
    change_color_palette();
}
