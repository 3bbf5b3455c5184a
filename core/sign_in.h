#pragma once

#include <string>

struct ServiceEvent;

// Looks whether Steam's stats have become ready. Call it only on Steam, and only until they have.
void check_steam_stats();
// Saves a picture of the window for Steam if the player has asked for one.
void answer_steam_screenshot();

// The wait for the platform's service at start-up.
class SignIn {
public:
    void begin();
    // Once a frame. True when the wait is over, whatever its outcome, and the save should be loaded.
    bool wait();
    // Answers count for the whole run: a late sign-in still lets later saves upload.
    void hear(const ServiceEvent& event);

    // Empty unless a download has succeeded.
    const std::string& cloud_copy() const { return google_play_cloudsavedata; }

private:
    enum ConnectState { connect_state_failed = -1, connect_state_waiting, connect_state_done };

    void check_google_play_stats();
    void check_gamecenter_stats();
    void wait_for_steam();
    void wait_for_play_games();
    void wait_for_game_center();
    void wait_for_answer();
    void finish(const char* outcome);

    ConnectState connect_state = connect_state_waiting;
    double connect_check_time = 0;
    bool connected = false;
    double post_connected_time = 0;
    bool googleplay_login_reset = false;
    bool gamecenter_login_reset = true;
    int google_play_cloud_sync_id = -1;
    std::string google_play_cloudsavedata;
};
