#pragma once

#include <string>
#include <string_view>

// No call waits for its service, and one that fails is lost. Answers arrive later as a `ServiceEvent`. Files are
// named relative to the save folder.

constexpr int signed_in_event_id = 1002;
constexpr int ad_event_id = 9817;
constexpr std::string_view ad_status_ready = "Ready";

class SteamClient {
public:
    virtual ~SteamClient() = default;

    virtual bool initialised() const = 0;
    // Stats and achievements may be used only while this holds.
    virtual bool stats_ready() const = 0;
    virtual int stat(std::string_view name) const = 0;
    virtual void set_stat(std::string_view name, int value) = 0;
    virtual bool has_achievement(std::string_view name) const = 0;
    virtual void unlock_achievement(std::string_view name) = 0;
    virtual void reset_stats_and_achievements() = 0;

    virtual bool cloud_enabled_for_account() const = 0;
    virtual bool cloud_enabled_for_game() const = 0;
    virtual bool cloud_file_exists(std::string_view name) const = 0;
    virtual std::string read_cloud_file(std::string_view name) const = 0;
    virtual void delete_cloud_file(std::string_view name) = 0;
    // Above 0 on success.
    virtual int copy_to_cloud(std::string_view cloud_name, std::string_view local_name) = 0;

    // True in the frame in which the player asks for one.
    virtual bool screenshot_requested() const = 0;
    virtual void send_screenshot(std::string_view file, int width, int height) = 0;
};

class GameCenter {
public:
    virtual ~GameCenter() = default;

    virtual bool available() const = 0;
    // Answered by a social event with `signed_in_event_id`.
    virtual void sign_in() = 0;
    // At 100 percent.
    virtual void report_achievement(std::string_view name) = 0;
    virtual void show_achievements() = 0;
};

class PlayGames {
public:
    virtual ~PlayGames() = default;

    virtual bool available() const = 0;
    virtual bool signed_in() const = 0;
    // Answered by a social event with `signed_in_event_id`.
    virtual void sign_in() = 0;
    virtual void sign_out() = 0;

    virtual void save_to_cloud(std::string_view file, std::string_view description) = 0;
    // Returns the id of the cloud event that will answer, with status 0 and the saved text on success.
    virtual int request_saved_game() = 0;

    virtual void increment_achievement(std::string_view id, int count) = 0;
    // At 100 percent.
    virtual void report_achievement(std::string_view id) = 0;
    virtual void reset_achievements() = 0;
    virtual void show_achievements() = 0;
};

// Answers by social events with `ad_event_id`. Every ad shown reports its close, a watched video its reward first.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void initialise(std::string_view interstitial_id, std::string_view app_id) = 0;
    virtual void use_test_ads(bool enabled, std::string_view device_id) = 0;
    virtual void request_interstitial() = 0;
    virtual void request_rewarded(std::string_view rewarded_id) = 0;
    virtual void show_interstitial() = 0;
    virtual void show_rewarded() = 0;
    // `ad_status_ready` when one is loaded.
    virtual std::string_view interstitial_status() const = 0;
    virtual std::string_view rewarded_status() const = 0;
};

// Each is there on its own platforms, and null on the others.
struct Services {
    SteamClient* steam = nullptr;
    PlayGames* play_games = nullptr;
    GameCenter* game_center = nullptr;
    AdService* ads = nullptr;
};

inline Services services;
