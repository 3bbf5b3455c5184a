#include "core/save.h"

#include <algorithm>
#include <utility>

#include "core/crt_filter.h"
#include "core/music.h"
#include "core/platform.h"
#include "core/progress.h"
#include "core/save_map.h"
#include "core/save_merge.h"
#include "core/settings.h"
#include "engine/host.h"
#include "engine/log.h"
#include "services/services.h"

namespace {

constexpr std::string_view local_file = "savedata.ini";

bool steam_cloud_usable() {
    return platform.is_steam_api_enabled && services.steam->cloud_enabled_for_account() &&
           services.steam->cloud_enabled_for_game();
}

void save_game_local(std::string_view map) {
    if (save_state.another_copy_saves) return;
    const std::string file = seal_save_map(map, save_state.putting_back);
    save_state.write_failed = save_state.write_protected || !write_file(save_path(local_file), file);
    if (save_state.write_failed) log_line("Save: failed to write version {}", save_state.save_data_version_local);
}

// The services take a file, which lasts only as long as they need it. True when it was sent; Play Games doesn't tell.
bool upload(std::string_view map) {
    if (save_state.another_copy_saves || save_state.cloud_copy_unkept) return false;
    if (!steam_cloud_usable() && !platform.google_play_connected) return false;
    if (!write_file(save_path(cloud_save_file), map)) return false;

    bool sent = true;
    if (platform.google_play_connected) {
        services.play_games->save_to_cloud(cloud_save_file, "General save game data");
        services.play_games->request_saved_game();
    } else {
        sent = services.steam->copy_to_cloud(cloud_save_file, cloud_save_file) > 0;
        log_line("Save: the upload to Steam {}", sent ? "succeeded" : "failed");
    }
    delete_file(save_path(cloud_save_file));
    return sent;
}

struct LocalMap {
    std::string map;
    bool fresh = false;     // this run's defaults, with no progress to lose
    bool put_back = false;  // a kept copy, which the player chose over what the cloud holds
};

// Says why the save in the way can't be used. It is left where it is, and this run saves nothing over it.
void leave_untouched(std::string_view why) {
    save_state.write_protected = true;
    log_line("Save: {} {}: it stays untouched, and this run saves nothing", local_file, why);
}

// Without a readable save, this run's defaults become one. A damaged save is kept aside, under a name that says so.
LocalMap read_local_map() {
    const auto path = save_path(local_file);
    const FileLookup lookup = look_up(path);
    if (lookup.error) {
        leave_untouched(fmt::format("cannot be looked up: {}", lookup.error.message()));
        return {encode_save_map(), true};
    }
    if (lookup.found && !lookup.plain) {
        leave_untouched("is not a plain file");
        return {encode_save_map(), true};
    }
    if (lookup.found) {
        const std::string file = read_file(path).value_or("");
        if (const auto map = unseal_save_map(file)) return {*map, false, sealed_as_kept_copy(file)};
        if (save_state.another_copy_saves) {
            log_line("Save: {} cannot be read", local_file);
        } else if (const auto aside = move_aside(path)) {
            log_line("Save: {} cannot be read: it is kept as {}, and a new save begins", local_file,
                     shown_path(*aside));
        } else {
            leave_untouched("cannot be read, nor moved aside");
        }
    }
    LocalMap defaults{encode_save_map(), true};
    save_game_local(defaults.map);
    return defaults;
}

std::string read_steam_map() {
    if (!steam_cloud_usable()) {
        log_line("Save: {}", platform.is_steam_api_enabled ? "Steam's cloud is switched off" : "Steam is not ready");
        return {};
    }
    return services.steam->cloud_file_exists(cloud_save_file) ? services.steam->read_cloud_file(cloud_save_file) : "";
}

// Empty when the cloud copy replaces the local one.
std::string why_the_cloud_copy_loses(std::string_view cloud, std::string_view local) {
    if (platform.platform_id != platform_id_steam && platform.platform_id != platform_id_android) {
        return "not kept on this system";
    }
    if (cloud.empty()) return "missing";
    if (cloud.size() > largest_file) return "too large";
    if (std::string fault = save_map_fault(cloud); !fault.empty()) return "broken: " + fault;
    if (*save_map_version(cloud) < save_map_version(local).value_or(0)) return "older";
    return {};
}

// A cloud copy may be poorer than the local save it replaces, so that save is kept beside the new one, once. If it
// can't be, it is not written over in this run: the progress goes to the cloud alone.
void keep_what_the_cloud_replaces(std::string_view loaded, const LocalMap& local) {
    if (local.fresh || save_state.another_copy_saves || same_save_map(loaded, local.map)) return;
    if (const auto kept = keep_aside(save_path(local_file), "before-cloud", seal_save_map(local.map, true))) {
        log_line("Save: the cloud copy replaces the local one, which {} as {}",
                 kept->already ? "was kept already" : "is kept", shown_path(kept->path));
    } else {
        leave_untouched("cannot be kept aside before the cloud copy replaces it");
    }
}

// Drafts that a copy killed while it saved left behind.
void clear_drafts() {
    for (const std::string_view file : {local_file, cloud_save_file}) remove_stale_drafts(save_path(file));
}

// What this run loaded: the other copy's saves and this one's progress part from it.
Progress progress_at_start;

// A save that can be read may yet be impossible to write, and the player is told so before playing.
void try_writing(std::string_view map) {
    if (save_state.write_protected || save_state.another_copy_saves) return;
    save_state.write_failed = !can_write(save_path(local_file), seal_save_map(map));
    if (save_state.write_failed) log_line("Save: {} cannot be written: this run's progress is not kept", local_file);
}

// The other copy has closed. What it saved last is read as at start-up, and kept together with this run's progress.
void take_over() {
    save_state.another_copy_saves = false;
    log_line("Save: the other copy has let go of {}, so this one saves from now on", host.save_dir);
    clear_drafts();
    save_state.take_services_files();
    const LocalMap theirs = read_local_map();
    if (theirs.fresh) return;

    const Settings own_settings = settings;
    const Progress own = progress;
    const std::int64_t own_version = save_state.save_data_version_local;
    apply_save_map(theirs.map);
    progress = merged_progress(progress_at_start, own, progress);
    settings = own_settings;
    save_state.save_data_version_local = std::max(own_version, save_state.save_data_version_local);
}

// A cloud copy too large to load may still be someone's work, so it is kept before an upload replaces it. If it can't
// be, this run uploads nothing.
void keep_the_cloud_copy_aside(std::string_view cloud) {
    if (save_state.another_copy_saves) return;
    if (const auto kept = keep_aside(save_path(cloud_save_file), "too-large", cloud)) {
        log_line("Save: the cloud copy, too large to load, {} as {} before an upload replaces it",
                 kept->already ? "was kept already" : "is kept", shown_path(kept->path));
    } else {
        save_state.cloud_copy_unkept = true;
        log_line("Save: the cloud copy cannot be kept aside, so this run uploads nothing over it");
    }
}

// The player put a kept copy back: it is loaded, and goes up to the cloud as newer than what is there.
void put_back(const LocalMap& local, std::string_view cloud) {
    log_line("Save: {} is a kept copy put back: it is loaded, whatever the cloud holds", local_file);
    save_state.putting_back = platform.platform_id == platform_id_steam || platform.platform_id == platform_id_android;
    apply_save_map(local.map);
    save_state.save_data_version_local =
        std::max(save_state.save_data_version_local, save_map_version(cloud).value_or(0));
}

}  // namespace

Unsaved unsaved() {
    if (save_state.another_copy_saves) return Unsaved::open_twice;
    return save_state.write_protected || save_state.write_failed ? Unsaved::cannot_write : Unsaved::no;
}

void claim_save_folder() {
    save_state.save_folder = FolderLock(host.save_dir);
    save_state.another_copy_saves = save_state.save_folder.held_elsewhere();
    if (save_state.another_copy_saves) {
        log_line("Save: another copy of the game is using {}, so this one plays on without saving", host.save_dir);
    } else {
        clear_drafts();
    }
}

void save_game() {
    if (save_state.another_copy_saves && save_state.save_folder.take()) take_over();
    save_state.save_data_version_local = std::min(save_state.save_data_version_local + 1, max_save_version);
    const std::string map = encode_save_map();
    save_game_local(map);
    // Once the cloud has the copy that was put back, the local file needs its mark no more.
    if (upload(map) && std::exchange(save_state.putting_back, false)) save_game_local(map);
}

void load_game(std::string_view play_games_copy) {
    const LocalMap local = read_local_map();
    const std::string cloud =
        platform.platform_id == platform_id_steam ? read_steam_map() : std::string(play_games_copy);
    const std::string why_not = why_the_cloud_copy_loses(cloud, local.map);
    if (why_not == "too large") keep_the_cloud_copy_aside(cloud);
    if (local.put_back) {
        put_back(local, cloud);
    } else if (why_not.empty()) {
        const std::string loaded = merge_save_maps(local.map, cloud);
        keep_what_the_cloud_replaces(loaded, local);
        log_line("Save: loading the cloud copy");
        apply_save_map(loaded);
    } else {
        log_line("Save: the cloud copy is {}", why_not);
        const bool saving = unsaved() == Unsaved::no;
        log_line("Save: {}", !local.fresh ? "loading the local copy"
                             : saving     ? "starting a new save"
                                          : "starting afresh, without saving");
        apply_save_map(local.map);
    }
    progress_at_start = progress;
    if (!local.fresh) try_writing(local.map);

    apply_sound_volume();
    apply_music_volume();
    if (platform.is_mobile() || !crt_shader_compiled()) settings.crt_enabled = settings.crt_enabled_saved = false;
    if (save_state.putting_back) save_game();
}
