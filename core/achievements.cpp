/*
 * Sends an earned achievement to the service of the platform in use: Google Play by its own id,
 * Game Center and Steam by name. Nothing is queued, so one posted while Steam isn't ready is
 * dropped unless the caller posts it again.
 */
#include "core/achievements.h"

#include "core/platform.h"
#include "core/service_ids.h"
#include "services/services.h"

namespace {

// As Steam and Game Center know it.
std::string_view name_of(Achievement achievement) {
    // Without a default case, compilers can warn when a new achievement lacks a name here.
    switch (achievement) {
        case ACV_UMBRELLA: return "ACV_UMBRELLA";
        case ACV_CHEST: return "ACV_CHEST";
        case ACV_BATTLLOON: return "ACV_BATTLLOON";
        case ACV_POOL: return "ACV_POOL";
        case ACV_LOVE: return "ACV_LOVE";
        case ACV_ANUBIS: return "ACV_ANUBIS";
        case ACV_WIZARDLIZARD: return "ACV_WIZARDLIZARD";
        case ACV_ALCHEMIST: return "ACV_ALCHEMIST";
        case ACV_RALLY: return "ACV_RALLY";
        case ACV_SHOOTDOWNUFO: return "ACV_SHOOTDOWNUFO";
    }
    return {};
}

bool steam_running() {
    // The platform is tested first, so the Steam service isn't touched elsewhere.
    return platform.platform_id == platform_id_steam && services.steam->initialised();
}

}  // namespace

void post_achievement(Achievement achievement, StatsWait stats) {
    const std::string_view name = name_of(achievement);
    if (platform.platform_id == platform_id_android) {
        services.play_games->report_achievement(google_play_id(achievement));
    } else if (platform.platform_id == platform_id_ios) {
        // Both Steam checks are false on other platforms, so a desktop without Steam falls through
        // and does nothing.
        services.game_center->report_achievement(name);
    } else if (stats == StatsWait::wait ? steam_stats_ready() : steam_running()) {
        if (!services.steam->has_achievement(name)) services.steam->unlock_achievement(name);
    }
}

bool steam_stats_ready() {
    return steam_running() && services.steam->stats_ready();
}
