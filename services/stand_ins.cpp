#include "services/stand_ins.h"

#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"

namespace {

bool oversized(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A size that can't be read, as for a missing file, counts as not oversized, so `make_room`
    // lets a first save through. A file of exactly 256 MiB still fits.
    return !error && size > largest_cloud_file;
}

}  // namespace

std::string hand_over(const std::filesystem::path& file) {
    if (oversized(file)) {
        log_line("Stand-in: {} is larger than a cloud file can be, and is not handed over", shown_path(file));
        return {};
    }
    return read_file(file, largest_cloud_file).value_or("");
}

bool make_room(const std::filesystem::path& file) {
    if (!oversized(file)) return true;
    const auto aside = move_aside(file, "too-large");
    if (aside) {
        log_line("Stand-in: {} is larger than a cloud file can be, and is kept as {}", shown_path(file),
                 shown_path(*aside));
    } else {
        log_line("Stand-in: {} is larger than a cloud file can be, cannot be moved aside, and stays", shown_path(file));
    }
    return aside.has_value();
}

StandIns::StandIns(const ServiceConditions& conditions, bool keeps_files) : backstage(conditions, keeps_files) {
    switch (host.os.kind) {
        case os_kind_windows:
            services = {.steam = &steam};
            steam.start();
            break;
        case os_kind_android: services = {.play_games = &play_games, .ads = &ads}; break;
        case os_kind_ios: services = {.game_center = &game_center, .ads = &ads}; break;
        case os_kind_linux:
        case os_kind_macos: break;
    }
}

void StandIns::take_files() {
    // The flag makes a second call do nothing, and so does a copy that kept the files from the
    // start.
    if (backstage.keeps_files) return;
    backstage.keeps_files = true;
    for (Ledger* ledger : {&steam.stats, &steam.achievements, &game_center.achievements}) ledger->take_file();
    play_games.take_files();
}
