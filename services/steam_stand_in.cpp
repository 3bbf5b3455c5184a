/*
 * Stands in for the Steam client, with stats and achievements in two ledgers and each cloud file
 * under `steam/cloud`. Stats open up only after `start` has been answered, and changes sent before
 * that, or while the service isn't working, are dropped.
 */
#include "engine/files.h"
#include "engine/log.h"
#include "services/stand_ins.h"

// `shared` is used for the ledgers because they are declared before `backstage`, and so are built
// before it.
SteamStandIn::SteamStandIn(Backstage& shared)
    : stats(save_path("steam/stats.txt"), shared.keeps_files),
      achievements(save_path("steam/achievements.txt"), shared.keeps_files),
      backstage(shared) {}

void SteamStandIn::start() {
    backstage.answer_later([this] { ready = true; });
}

void SteamStandIn::set_stat(std::string_view name, int value) {
    if (stats_ready() && backstage.working()) stats.set(name, value);
}

void SteamStandIn::unlock_achievement(std::string_view name) {
    if (stats_ready() && backstage.working()) achievements.set(name, 1);
}

void SteamStandIn::reset_stats_and_achievements() {
    stats.clear();
    achievements.clear();
}

std::filesystem::path SteamStandIn::cloud_path(std::string_view name) {
    return save_path("steam/cloud") / name;
}

bool SteamStandIn::cloud_file_exists(std::string_view name) const {
    return file_exists(cloud_path(name));
}

std::string SteamStandIn::read_cloud_file(std::string_view name) const {
    // A service that isn't working gives the same empty text as a missing or oversized file.
    return backstage.working() ? hand_over(cloud_path(name)) : "";
}

void SteamStandIn::delete_cloud_file(std::string_view name) {
    delete_file(cloud_path(name));
}

int SteamStandIn::copy_to_cloud(std::string_view cloud_name, std::string_view local_name) {
    // Only a copy of the game that keeps the save folder uploads, and any name may be uploaded.
    remove_stale_drafts(cloud_path(cloud_name));
    const auto content = read_file(save_path(local_name));
    const std::filesystem::path cloud = cloud_path(cloud_name);
    // The checks run from left to right, so a missing local file or a failing service leaves the
    // old cloud file where it is. `make_room` must come before the write, or an oversized file
    // would be written over.
    return backstage.working() && content && make_room(cloud) && write_file(cloud, *content) ? 1 : 0;
}

void SteamStandIn::send_screenshot(std::string_view file, int width, int height) {
    log_line("Stand-in: took the screenshot {}, {} x {}", file, width, height);
}
