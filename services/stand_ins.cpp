#include "services/stand_ins.h"

#include "engine/host.h"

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
    if (backstage.keeps_files) return;
    backstage.keeps_files = true;
    for (Ledger* ledger : {&steam.stats, &steam.achievements, &game_center.achievements}) ledger->take_file();
    play_games.take_files();
}
