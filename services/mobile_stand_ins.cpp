/*
 * Answers for Play Games, Game Center and ads, with achievements, a sign-in and one cloud save
 * kept in files under the save folder, and ads shown as cards. Requests hand a callback to
 * `backstage.answer_later`, and that callback changes the state and posts the `ServiceEvent`.
 * Cloud and ad callbacks look up whether the service works when they run, so the conditions at the
 * answer decide, not those at the request. A request for an ad sets a flag that showing the ad
 * uses up.
 */
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "services/stand_ins.h"

namespace {

void show_achievements_card(Backstage& backstage, const Ledger& achievements) {
    const std::string lines = achievements.listing();
    backstage.show_card("Achievements\n\n" + (lines.empty() ? "None yet" : lines));
}

void post_ad_event(const char* type, bool loaded = false) {
    post_service_event({.id = ad_event_id, .type = type, .loaded = loaded});
}

}  // namespace

PlayGamesStandIn::PlayGamesStandIn(Backstage& shared)
    : achievements(save_path("play_games/achievements.txt"), shared.keeps_files),
      backstage(shared),
      account(save_path("play_games/account.txt"), shared.keeps_files) {
    // Without the save folder, the drafts may be those of the copy that has it, so they stay until
    // `take_files`.
    if (shared.keeps_files) remove_stale_drafts(cloud_path());
}

void PlayGamesStandIn::take_files() {
    remove_stale_drafts(cloud_path());
    achievements.take_file();
    account.take_file();
}

void PlayGamesStandIn::sign_in() {
    // Someone already signed in gets no further event.
    if (signed_in()) return;
    backstage.answer_later([this] {
        account.set("signed_in", 1);
        post_service_event({.id = signed_in_event_id});
    });
}

std::filesystem::path PlayGamesStandIn::cloud_path() {
    return save_path("play_games/saved_game.json");
}

void PlayGamesStandIn::save_to_cloud(std::string_view file, std::string_view description) {
    const auto content = read_file(save_path(file));
    // The order matters: an oversized cloud file is moved aside only once there is a connection
    // and new content to replace it with.
    if (!connected() || !content || !make_room(cloud_path()) || !write_file(cloud_path(), *content)) {
        log_line("Stand-in: lost \"{}\"", description);
    }
}

int PlayGamesStandIn::request_saved_game() {
    // The id is captured by value, so a later request doesn't change which one this answers. The
    // first id is 1.
    backstage.answer_later([this, id = ++last_request] {
        ServiceEvent answer{.source = ServiceEvent::Source::cloud, .id = id, .status = connected() ? 0 : -1};
        // With no saved game yet, the answer still has status 0, and its text is empty.
        if (connected()) answer.text = hand_over(cloud_path());
        post_service_event(std::move(answer));
    });
    return last_request;
}

void PlayGamesStandIn::increment_achievement(std::string_view id, int count) {
    if (connected()) achievements.set(id, add_capped(achievements.get(id), count));
}

void PlayGamesStandIn::report_achievement(std::string_view id) {
    if (connected()) achievements.set(id, 1);
}

void PlayGamesStandIn::reset_achievements() {
    if (connected()) achievements.clear();
}

void PlayGamesStandIn::show_achievements() {
    if (connected()) show_achievements_card(backstage, achievements);
}

GameCenterStandIn::GameCenterStandIn(Backstage& shared)
    : achievements(save_path("game_center/achievements.txt"), shared.keeps_files), backstage(shared) {}

void GameCenterStandIn::sign_in() {
    backstage.answer_later([this] {
        signed_in = true;
        post_service_event({.id = signed_in_event_id});
    });
}

void GameCenterStandIn::report_achievement(std::string_view name) {
    if (signed_in && backstage.working()) achievements.set(name, 1);
}

void GameCenterStandIn::show_achievements() {
    if (signed_in && backstage.working()) show_achievements_card(backstage, achievements);
}

// A failed request leaves an ad that has loaded in place: the game counts on showing it, and waits for it to close.
void AdStandIn::request_interstitial() {
    backstage.answer_later([this] {
        if (backstage.working()) interstitial_ready = true;
        // This sends the flag, not the outcome of this request: if an ad was loaded before, a
        // failed request still reports `loaded` as true.
        post_ad_event("interstitial_load", interstitial_ready);
    });
}

void AdStandIn::request_rewarded(std::string_view /*rewarded_id*/) {
    backstage.answer_later([this] {
        if (backstage.working()) rewarded_ready = true;
        post_ad_event(rewarded_ready ? "rewardedvideo_adloaded" : "rewardedvideo_loadfailed");
    });
}

void AdStandIn::show_interstitial() {
    // Clearing the flag before the card opens means that a second call without a new request does
    // nothing.
    if (!std::exchange(interstitial_ready, false)) return;
    backstage.show_card("Advertisement", [] { post_ad_event("interstitial_closed"); });
}

void AdStandIn::show_rewarded() {
    if (!std::exchange(rewarded_ready, false)) return;
    backstage.show_card("Video advertisement", [this] {
        // The reward has to be posted before the close. A skipped video posts the close alone.
        if (!backstage.conditions.video_skipped) post_ad_event("rewardedvideo_watched");
        post_ad_event("rewardedvideo_adclosed");
    });
}
