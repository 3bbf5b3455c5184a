#pragma once

#include "services/backstage.h"
#include "services/services.h"

// The game does not talk to the real services. These behave like them, and keep what they are sent in files of their
// own under the save folder. An unlocked achievement is 1 in its ledger, and an incremental one its count.

// A service keeps larger files than the game takes, and hands them over whole, up to this size.
constexpr std::uintmax_t largest_cloud_file = std::uintmax_t{256} << 20;

// A cloud file whole, or nothing if there is none or it is larger than a service keeps.
std::string hand_over(const std::filesystem::path& file);
// A cloud file larger than a service keeps can't have been sent through one. Before it is written over, it is kept
// aside, as the ledgers keep a file they can't read. False if it is in the way still.
bool make_room(const std::filesystem::path& file);

class SteamStandIn : public SteamClient {
public:
    explicit SteamStandIn(Backstage& shared);

    bool initialised() const override { return backstage.conditions.available; }
    bool stats_ready() const override { return ready && initialised(); }
    int stat(std::string_view name) const override { return stats.get(name); }
    void set_stat(std::string_view name, int value) override;
    bool has_achievement(std::string_view name) const override { return achievements.get(name) > 0; }
    void unlock_achievement(std::string_view name) override;
    void reset_stats_and_achievements() override;

    bool cloud_enabled_for_account() const override { return backstage.conditions.steam_cloud_enabled; }
    bool cloud_enabled_for_game() const override { return true; }
    bool cloud_file_exists(std::string_view name) const override;
    std::string read_cloud_file(std::string_view name) const override;
    void delete_cloud_file(std::string_view name) override;
    int copy_to_cloud(std::string_view cloud_name, std::string_view local_name) override;

    bool screenshot_requested() const override { return screenshot_frame == backstage.frames_run(); }
    void send_screenshot(std::string_view file, int width, int height) override;

    // The client's own doings.
    void start();
    void press_screenshot_key() { screenshot_frame = backstage.frames_run() + 1; }
    static std::filesystem::path cloud_path(std::string_view name);

    Ledger stats;
    Ledger achievements;

private:
    Backstage& backstage;
    bool ready = false;
    long screenshot_frame = -1;
};

class PlayGamesStandIn : public PlayGames {
public:
    explicit PlayGamesStandIn(Backstage& shared);

    bool available() const override { return backstage.conditions.available; }
    bool signed_in() const override { return account.get("signed_in") > 0; }
    void sign_in() override;
    void sign_out() override { account.set("signed_in", 0); }

    void save_to_cloud(std::string_view file, std::string_view description) override;
    int request_saved_game() override;

    void increment_achievement(std::string_view id, int count) override;
    void report_achievement(std::string_view id) override;
    void reset_achievements() override;
    void show_achievements() override;

    static std::filesystem::path cloud_path();
    // See `StandIns::take_files`.
    void take_files();

    Ledger achievements;

private:
    bool connected() const { return signed_in() && backstage.working(); }

    Backstage& backstage;
    Ledger account;  // a sign-in outlasts the run
    int last_request = 0;
};

class GameCenterStandIn : public GameCenter {
public:
    explicit GameCenterStandIn(Backstage& shared);

    bool available() const override { return backstage.conditions.available; }
    void sign_in() override;
    void report_achievement(std::string_view name) override;
    void show_achievements() override;

    Ledger achievements;

private:
    Backstage& backstage;
    bool signed_in = false;
};

class AdStandIn : public AdService {
public:
    explicit AdStandIn(Backstage& shared) : backstage(shared) {}

    void initialise(std::string_view /*interstitial_id*/, std::string_view /*app_id*/) override {}
    void use_test_ads(bool /*enabled*/, std::string_view /*device_id*/) override {}
    void request_interstitial() override;
    void request_rewarded(std::string_view rewarded_id) override;
    void show_interstitial() override;
    void show_rewarded() override;
    std::string_view interstitial_status() const override { return status(interstitial_ready); }
    std::string_view rewarded_status() const override { return status(rewarded_ready); }

private:
    static std::string_view status(bool ready) { return ready ? ad_status_ready : "Not Ready"; }

    Backstage& backstage;
    bool interstitial_ready = false;
    bool rewarded_ready = false;
};

// While it lives, `services` holds the stand-ins of the host's platform.
class StandIns {
public:
    // `keeps_files` is false in a copy of the game that leaves the save folder to another.
    StandIns(const ServiceConditions& conditions, bool keeps_files);
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;
    ~StandIns() { services = {}; }

    // Once a copy of the game that left the save folder to another has taken it: the services' files become this
    // copy's, and keep what either copy sent them.
    void take_files();

    Backstage backstage;
    SteamStandIn steam{backstage};
    PlayGamesStandIn play_games{backstage};
    GameCenterStandIn game_center{backstage};
    AdStandIn ads{backstage};
};
