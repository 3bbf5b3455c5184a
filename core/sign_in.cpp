/*
 * Runs the platform's sign-in as a state that is polled, and answers Steam's stats and screenshot
 * requests. SignIn::begin starts the attempt on mobile, hear turns service events into
 * connect_state, and repeated calls of wait turn that state, or a timeout, into connected. From
 * then on wait counts the settling time and returns true once it has passed. On Android the cloud
 * save arrives on the way and is left in google_play_cloudsavedata.
 */
#include "core/sign_in.h"

#include <ctime>
#include <utility>

#include "core/achievements.h"
#include "core/clock.h"
#include "core/debug.h"
#include "core/platform.h"
#include "core/save.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/world.h"
#include "services/services.h"

namespace {

// All three are in the unit that time_delta() returns; the settling time starts counting only
// after connected is set.
constexpr double steam_patience = 600;
constexpr double mobile_patience = 1200;
constexpr double settling_time = 60;

std::string screenshot_name() {
    const std::time_t now = std::time(nullptr);
    // Copied at once, since localtime returns a buffer that later calls may overwrite.
    const std::tm time = *std::localtime(&now);
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 give 2000,1. Two pictures within
    // one second share a name.
    return fmt::format("Steam_Screenshots{},{},{},{},{},{}.png", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

}  // namespace

void check_steam_stats() {
    platform.is_steam_api_enabled = steam_stats_ready();
    // wait_for_steam calls this only while the flag is off, so on that path the debug reset runs
    // once, when Steam becomes ready.
    if (platform.is_steam_api_enabled && debug.debug_mode_achivement) {
        services.steam->reset_stats_and_achievements();
        services.steam->delete_cloud_file(cloud_save_file);
    }
}

void answer_steam_screenshot() {
    if (!platform.is_steam_api_enabled || !services.steam->screenshot_requested()) return;

    const std::string name = screenshot_name();
    // The picture must be on disk before Steam is told of it, so a failed save sends nothing.
    if (!host.display->save_screenshot(save_path(name))) {
        log_line("Failed to save {}", name);
        return;
    }
    const Vec size = host.display->window_size();
    services.steam->send_screenshot(name, static_cast<int>(size.x), static_cast<int>(size.y));
}

void SignIn::begin() {
    if (platform.platform_id == platform_id_android) check_google_play_stats();
    if (platform.platform_id == platform_id_ios) check_gamecenter_stats();
}

void SignIn::check_google_play_stats() {
    if (!host.os.online || !services.play_games->available()) {
        connect_state = connect_state_failed;
    } else if (services.play_games->signed_in()) {
        // Only a fresh sign-in is answered, and it is the answer that starts the download.
        services.play_games->sign_out();
        // The new sign-in waits in wait_for_play_games until signed_in() has turned false.
        googleplay_login_reset = true;
    } else {
        services.play_games->sign_in();
    }
}

void SignIn::check_gamecenter_stats() {
    if (host.os.online && services.game_center->available()) {
        services.game_center->sign_in();
    } else {
        connect_state = connect_state_failed;
    }
}

// The call that sets connected still returns false, so true comes on a later call at the earliest.
bool SignIn::wait() {
    if (connected) return at_least(post_connected_time += time_delta(), settling_time);

    connect_check_time += time_delta();
    switch (platform.platform_id) {
        case platform_id_desktop:
            connected = true;
            // Desktop has no service to wait for, so the settling time is counted as already over.
            post_connected_time = settling_time;
            break;
        case platform_id_steam: wait_for_steam(); break;
        case platform_id_android: wait_for_play_games(); break;
        case platform_id_ios: wait_for_game_center(); break;
    }
    return false;
}

void SignIn::wait_for_steam() {
    // Readiness is tested before the connection and the clock, so Steam becoming ready on the last
    // call still counts as success.
    if (!platform.is_steam_api_enabled) check_steam_stats();

    if (platform.is_steam_api_enabled) {
        finish("succeeded");
    } else if (!host.os.online) {
        finish("failed");
    } else if (at_least(connect_check_time, steam_patience)) {
        finish("timed out");
    }
}

void SignIn::wait_for_play_games() {
    if (googleplay_login_reset && !services.play_games->signed_in()) {
        log_line("Sign-in renewed");
        services.play_games->sign_in();
        googleplay_login_reset = false;
    }
    wait_for_answer();
    // By now finish has set connected, so wait doesn't come back here and the reset runs once.
    if (connect_state == connect_state_done && debug.debug_mode_achivement) services.play_games->reset_achievements();
}

void SignIn::wait_for_game_center() {
    // The exchange clears the flag as it reads it, so one request gives one sign-in, not one per
    // call.
    if (std::exchange(gamecenter_login_reset, false)) services.game_center->sign_in();
    wait_for_answer();
}

void SignIn::wait_for_answer() {
    // An answer that has come wins over the timeout, however late it is.
    if (connect_state != connect_state_waiting) {
        finish(connect_state == connect_state_done ? "succeeded" : "failed");
    } else if (above(connect_check_time, mobile_patience)) {
        finish("timed out");
    }
}

void SignIn::finish(const char* outcome) {
    log_line("Sign-in {}", outcome);
    // Means that the waiting is over, not that it went well: failures and timeouts set it too.
    connected = true;
}

void SignIn::hear(const ServiceEvent& event) {
    if (!platform.mobile_service_enable) return;

    const bool signed_in = event.source == ServiceEvent::Source::social && event.id == signed_in_event_id;
    if (platform.platform_id == platform_id_ios) {
        if (signed_in) connect_state = connect_state_done;
    } else if (signed_in) {
        platform.google_play_connected = true;
        // On Android the sign-in alone doesn't finish the wait. The id kept here picks out the
        // cloud event that does.
        google_play_cloud_sync_id = services.play_games->request_saved_game();
    } else if (event.source == ServiceEvent::Source::cloud && event.id == google_play_cloud_sync_id) {
        const bool success = event.status == 0;
        connect_state = success ? connect_state_done : connect_state_failed;
        // Keeps the first line, which is all of a save map; without a newline, find gives npos and
        // the whole text stays. A failed download leaves it empty, which load_game would count as
        // a missing cloud copy.
        google_play_cloudsavedata = success ? event.text.substr(0, event.text.find('\n')) : "";
    }
}
