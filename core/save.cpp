#include "core/save.h"

#include "core/crt_filter.h"
#include "core/music.h"
#include "core/platform.h"
#include "core/save_map.h"
#include "core/settings.h"
#include "engine/files.h"
#include "engine/log.h"
#include "services/services.h"

namespace {

constexpr std::string_view local_file = "savedata.ini";

bool steam_cloud_usable() {
    return platform.is_steam_api_enabled && services.steam->cloud_enabled_for_account() &&
           services.steam->cloud_enabled_for_game();
}

void save_game_local(std::string_view map) {
    if (save_state.write_protected || !write_file(save_path(local_file), seal_save_map(map))) {
        log_line("Save: failed to write version {}", save_state.save_data_version_local);
    }
}

// The services take a file, which lasts only as long as they need it.
void upload(std::string_view map) {
    if (!steam_cloud_usable() && !platform.google_play_connected) return;
    if (!write_file(save_path(cloud_save_file), map)) return;

    if (platform.google_play_connected) {
        services.play_games->save_to_cloud(cloud_save_file, "General save game data");
        services.play_games->request_saved_game();
    } else {
        const bool sent = services.steam->copy_to_cloud(cloud_save_file, cloud_save_file) > 0;
        log_line("Save: the upload to Steam {}", sent ? "succeeded" : "failed");
    }
    delete_file(save_path(cloud_save_file));
}

// Without a readable save, this run's defaults become one.
std::string read_local_map() {
    const auto path = save_path(local_file);
    if (file_exists(path)) {
        if (const auto map = unseal_save_map(read_file(path).value_or(""))) return *map;
        save_state.write_protected = !move_aside(path);
        log_line("Save: {} cannot be read, and {}", local_file,
                 save_state.write_protected ? "stays untouched" : "has been moved aside");
    }
    std::string defaults = encode_save_map();
    save_game_local(defaults);
    return defaults;
}

std::string read_steam_map() {
    if (!steam_cloud_usable()) {
        log_line("Save: {}", platform.is_steam_api_enabled ? "Steam's cloud is switched off" : "Steam is not ready");
        return {};
    }
    return services.steam->cloud_file_exists(cloud_save_file) ? services.steam->read_cloud_file(cloud_save_file) : "";
}

bool cloud_wins(std::string_view cloud, std::string_view local) {
    const auto version = save_map_version(cloud);
    const bool wins = version && *version >= save_map_version(local).value_or(0);
    if (!wins) log_line("Save: the cloud copy is {}", cloud.empty() ? "missing" : version ? "older" : "broken");
    return wins;
}

}  // namespace

void save_game() {
    save_state.save_data_version_local = std::min(save_state.save_data_version_local + 1, max_save_version);
    const std::string map = encode_save_map();
    save_game_local(map);
    upload(map);
}

void load_game(std::string_view play_games_copy) {
    const std::string local = read_local_map();
    const std::string cloud =
        platform.platform_id == platform_id_steam ? read_steam_map() : std::string(play_games_copy);
    const bool from_cloud = cloud_wins(cloud, local);
    log_line("Save: loading the {} copy", from_cloud ? "cloud" : "local");
    apply_save_map(from_cloud ? cloud : local);

    apply_sound_volume();
    apply_music_volume();
    if (platform.is_mobile() || !crt_shader_compiled()) settings.crt_enabled = settings.crt_enabled_saved = false;
}
